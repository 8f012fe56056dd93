#pragma once
// A document that looks like a board in use, for the board's tests, screenshots and benchmark:
// lessons whose stacks hold different shares of their entries (grade 1 the most), entries
// refreshed from today to two years back with varied test counts, about one in eight never
// tested, and every few lessons an empty one. Header-only, so that the benchmarks can use it.

#include "base/clock.h"
#include "model/lesson_row.h"
#include "model/level_stack.h"
#include "model/stack_entry.h"
#include "model/stack_file.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tessra::test {

// A lesson name in Shift-JIS: "第" n "課" (lesson n).
inline std::string JapaneseLessonName(int n)
{
    return "\x91\xE6" + std::to_string(n) + "\x89\xDB";
}

// The file's lessons are laid out and coloured (RefreshAll) before it is returned.
inline std::unique_ptr<CStackFile> MakeBoardDocument(int lessonCount, Seconds now, std::uint32_t seed = 7)
{
    std::uint32_t state = seed;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    auto file = std::make_unique<CStackFile>();
    for (int index = 0; index < lessonCount; ++index) {
        auto lesson = std::make_unique<CLessonRow>();
        lesson->SetName(index % 3 == 1 ? JapaneseLessonName(index + 1) : "Lesson " + std::to_string(index + 1), false);
        lesson->CompleteStacks();
        CLessonRow* row = file->AddLesson(std::move(lesson));
        if (index % 7 == 5) continue;  // an empty lesson
        for (int level = 1; level <= CLessonRow::kLevels; ++level) {
            const int count = static_cast<int>(next() % static_cast<std::uint32_t>(4 + 30 / level));
            CLevelStack* stack = row->FindStack(level);
            for (int i = 0; i < count; ++i) {
                auto* entry = new CStackEntry(nullptr, 0);
                entry->SetAttr1("word " + std::to_string(i));
                if (next() % 8 != 0) {
                    entry->SetRefreshDate(now - static_cast<Seconds>(next() % 730) * kSecondsPerDay);
                    entry->SetSuccesses(static_cast<std::int32_t>(1 + next() % 9));
                    entry->SetFailures(static_cast<std::int32_t>(next() % 6));
                }
                stack->AddEntry(entry, 1);
            }
        }
    }
    file->RefreshAll(false);
    return file;
}

}  // namespace tessra::test

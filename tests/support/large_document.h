#pragma once
// A generated document of many entries or many lessons, for the round-trip test and the load and
// save benchmarks: Shift-JIS entries, readings and translations, comments (some with a line
// break), dates spread over two years, test counts. Header-only, so that the benchmarks can use it
// as well.

#include "base/clock.h"
#include "model/lesson_row.h"
#include "model/level_stack.h"
#include "model/stack_entry.h"
#include "model/stack_file.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tessra::test {

class LargeDocumentGenerator {
public:
    explicit LargeDocumentGenerator(std::uint32_t seed = 12345) : m_state(seed) {}

    // A file of entryCount entries, 100 per stack (a multiple of 500 gives full lessons), ordered as loading
    // orders it, so that it saves and loads back to the same bytes.
    std::unique_ptr<CStackFile> Make(int entryCount, Seconds now)
    {
        auto file = std::make_unique<CStackFile>();
        constexpr int kPerStack = 100;
        int made = 0;
        for (int lessonIndex = 0; made < entryCount; ++lessonIndex) {
            auto lesson = std::make_unique<CLessonRow>();
            lesson->SetName("Lesson " + std::to_string(lessonIndex + 1), false);
            lesson->CompleteStacks();
            CLessonRow* row = file->AddLesson(std::move(lesson));
            for (const auto& stack : row->GetStacks()) {
                for (int i = 0; i < kPerStack && made < entryCount; ++i, ++made) {
                    stack->AddEntry(MakeEntry(now), 1);
                }
            }
        }
        file->RecomputeLessons();
        return file;
    }

    // A file of lessonCount lessons of one entry each, named in no order (some names twice), for
    // the load of the form without a header, which orders its lessons by name.
    std::unique_ptr<CStackFile> MakeLessons(int lessonCount, Seconds now)
    {
        auto file = std::make_unique<CStackFile>();
        for (int i = 0; i < lessonCount; ++i) {
            auto lesson = std::make_unique<CLessonRow>();
            lesson->SetName("Lesson " + std::to_string(Next() % static_cast<std::uint32_t>(lessonCount)), false);
            lesson->CompleteStacks();
            lesson->FindStack(1)->AddEntry(MakeEntry(now), 1);
            file->AddLesson(std::move(lesson));
        }
        file->RecomputeLessons();
        return file;
    }

private:
    std::uint32_t Next()
    {
        m_state = m_state * 1664525u + 1013904223u;
        return m_state >> 8;
    }

    // Double-byte characters: kanji (lead 0x88..0x9F) or hiragana (lead 0x82).
    std::string Kanji(int count)
    {
        std::string text;
        for (int i = 0; i < count; ++i) {
            text += static_cast<char>(0x88 + Next() % 0x18);
            text += static_cast<char>(0x40 + Next() % 0x3F);
        }
        return text;
    }

    std::string Kana(int count)
    {
        std::string text;
        for (int i = 0; i < count; ++i) {
            text += '\x82';
            text += static_cast<char>(0x9F + Next() % 0x53);
        }
        return text;
    }

    std::string Words(int count)
    {
        static const char* const kWords[] = {"to", "eat", "house", "river", "quick", "study", "red", "morning",
                                             "(v5r)", "book", "water", "to be", "child", "far", "(n)", "light"};
        std::string text;
        for (int i = 0; i < count; ++i) {
            if (i > 0) text += ' ';
            text += kWords[Next() % 16];
        }
        return text;
    }

    CStackEntry* MakeEntry(Seconds now)
    {
        auto* entry = new CStackEntry(nullptr, 0);
        entry->SetAttr1(Kanji(1 + static_cast<int>(Next() % 4)));
        entry->SetAttr2(Kana(2 + static_cast<int>(Next() % 5)));
        entry->SetAttr3(Words(1 + static_cast<int>(Next() % 5)));
        const std::uint32_t comment = Next() % 8;
        if (comment == 1) entry->SetAttr4(Words(3));
        if (comment == 2) entry->SetAttr4(Words(2) + "\r\n" + Kana(3));
        if (Next() % 10 != 0) entry->SetRefreshDate(now - static_cast<Seconds>(Next() % (730 * 86400)));
        entry->SetSuccesses(static_cast<std::int32_t>(Next() % 12));
        entry->SetFailures(static_cast<std::int32_t>(Next() % 6));
        return entry;
    }

    std::uint32_t m_state;
};

}  // namespace tessra::test

#include "study/entry_row.h"

#include "model/lesson_row.h"
#include "model/level_stack.h"
#include "model/stack_entry.h"

#include <functional>
#include <string_view>

EntryRowTexts MakeEntryRow(const CStackEntry& entry)
{
    EntryRowTexts texts;
    for (int i = 0; i < CStackEntry::kAttributeCount; ++i) texts[static_cast<std::size_t>(i)] = entry.GetAttribute(i);
    texts[kEntryRowTestStateColumn] = entry.GetTestStateText();
    const CLevelStack* owner = entry.GetOwner();
    if (owner == nullptr) {
        texts[kEntryRowLessonColumn] = kNewEntryLesson;
        texts[kEntryRowLevelColumn] = kNewEntryLevel;
    } else {
        if (const CLessonRow* lesson = owner->GetLesson()) texts[kEntryRowLessonColumn] = lesson->GetName();
        texts[kEntryRowLevelColumn] = CLevelStack::GetLevelName(owner->GetLevel() - 1);
    }
    return texts;
}

std::size_t EntryRowHash::operator()(const EntryRowTexts& texts) const
{
    std::size_t hash = 0;
    for (const std::string& text : texts) {
        hash = hash * 1099511628211u ^ std::hash<std::string_view>{}(text);
    }
    return hash;
}

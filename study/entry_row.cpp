#include "study/entry_row.h"

#include "model/lesson_row.h"
#include "model/level_stack.h"
#include "model/stack_entry.h"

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

// The board selection as a file sees it: whole lessons, whole levels, rectangles and the arrow
// keys.

#include "model/stack_file.h"

#include "model/board_selection.h"
#include "model/lesson_row.h"
#include "model/level_stack.h"

#include <algorithm>

// Answers questions about the selected stacks of the file's lessons and changes that selection.
// Levels count from 1, and a lesson may lack the stack of a level, so results of FindStack are
// checked for null. The two arrow-key steps start from the process-wide focused stack, select a
// target and, with Shift held, let FillSelectionRect complete the block around everything selected
// so far.
CLessonRow* CStackFile::GetSingleSelectedLesson() const
{
    // The count covers the whole board, so one selected stack beyond kLevels gives null even if a
    // lesson is fully selected.
    if (CBoardSelection::Instance().CountSelected(CSelectable::kGroupStack) != CLessonRow::kLevels) return nullptr;
    for (const auto& lesson : m_lessons) {
        if (!lesson->GetStacks().empty() && lesson->AllStacksSelected()) return lesson.get();
    }
    return nullptr;
}

void CStackFile::SelectLevel(int level)
{
    for (const auto& lesson : m_lessons) lesson->SelectStack(level, false);
}

void CStackFile::DeselectLevel(int level)
{
    for (const auto& lesson : m_lessons) lesson->DeselectStack(level);
}

// A lesson without a stack at this level makes the answer false, while a file without lessons
// gives true.
bool CStackFile::IsLevelSelected(int level) const
{
    return std::all_of(m_lessons.begin(), m_lessons.end(), [level](const auto& lesson) {
        const CLevelStack* stack = lesson->FindStack(level);
        return stack != nullptr && stack->IsSelected();
    });
}

void CStackFile::FillSelectionRect()
{
    int firstLesson = -1;
    int lastLesson = -1;
    // Both bounds start outside the valid levels, so the first selected stack sets them. Stacks
    // selected at lesson index 1, level 2 and index 3, level 4 give lessons 1 to 3 and levels 2 to
    // 4.
    int lowestLevel = CLessonRow::kLevels + 1;
    int highestLevel = 0;
    int index = 0;
    for (const auto& lesson : m_lessons) {
        for (int level = 1; level <= CLessonRow::kLevels; ++level) {
            const CLevelStack* stack = lesson->FindStack(level);
            if (stack == nullptr || !stack->IsSelected()) continue;
            if (firstLesson < 0) firstLesson = index;
            lastLesson = index;
            lowestLevel = std::min(lowestLevel, level);
            highestLevel = std::max(highestLevel, level);
        }
        ++index;
    }
    if (firstLesson < 0) return;

    index = 0;
    for (const auto& lesson : m_lessons) {
        if (index >= firstLesson && index <= lastLesson) {
            for (int level = lowestLevel; level <= highestLevel; ++level) {
                CLevelStack* stack = lesson->FindStack(level);
                if (stack != nullptr && !stack->IsSelected()) stack->GetCell().Select();
            }
        }
        ++index;
    }
}

void CStackFile::StepFocusLevel(bool up, bool shiftHeld, bool ctrlHeld)
{
    CLevelStack* focused = CBoardSelection::Instance().GetFocused();
    if (focused == nullptr || focused->GetLesson() == nullptr) return;
    CLessonRow* lesson = focused->GetLesson();
    // Clamped to the lesson's levels: from level 3 of 3, up gives min(4, 3) = 3, the focused stack
    // itself, so nothing moves.
    const int level = up ? std::min(focused->GetLevel() + 1, lesson->GetLevelCount()) : std::max(focused->GetLevel() - 1, 1);
    const bool moves = lesson->FindStack(level) != nullptr && lesson->FindStack(level) != focused;
    // Comes before the fill, so that the target counts towards the rectangle's bounds.
    if (moves) lesson->SelectStack(level, !shiftHeld, ctrlHeld);
    if (shiftHeld) FillSelectionRect();
    // Once more, so that the target holds the focus after the rectangle was filled.
    if (moves) lesson->SelectStack(level, !shiftHeld, ctrlHeld);
}

void CStackFile::StepFocusLesson(bool next, bool shiftHeld, bool ctrlHeld)
{
    CLevelStack* focused = CBoardSelection::Instance().GetFocused();
    if (focused == nullptr || focused->GetLesson() == nullptr) return;
    CLessonRow* lesson = GetNeighbourLesson(focused->GetLesson(), next);
    const int level = focused->GetLevel();
    // If the neighbour is the same lesson, FindStack returns the focused stack and no move
    // follows.
    const bool moves = lesson->FindStack(level) != nullptr && lesson->FindStack(level) != focused;
    if (moves) lesson->SelectStack(level, !shiftHeld, ctrlHeld);
    if (shiftHeld) FillSelectionRect();
    if (moves) lesson->SelectStack(level, !shiftHeld, ctrlHeld);
}

// The commands of a lesson: rename, move, remove, study the selection, statistics and the
// administrative resets of all its stacks, and the lesson's context menu.

#include "model/lesson_row.h"

#include "base/incoming_text.h"
#include "base/prompter.h"
#include "controls/context_menu.h"
#include "model/document_host.h"
#include "model/level_stack.h"
#include "model/menu_ids.h"
#include "model/stack_file.h"
#include "model/statistics_text.h"

#include <algorithm>

// The row is left untouched until a free name is accepted; on cancel nothing is renamed or marked
// as modified. Each new round offers the current name again, not the rejected one.
void CLessonRow::Rename()
{
    if (m_file == nullptr) return;
    for (;;) {
        tessra::TextRequest request;
        request.caption = "Waiting for input...";
        request.text = m_name;
        std::optional<std::string> name = tessra::Prompter().AskText(request);
        if (!name) return;
        // The separators of the document file cannot stand in a name.
        name = tessra::BlankSeparators(std::move(*name));
        // The comparison comes after the blanking, so it tests the name that would be stored. The
        // row itself is left out, so confirming the present name is accepted.
        const auto& lessons = m_file->GetLessons();
        const bool taken = std::any_of(lessons.begin(), lessons.end(), [this, &name](const auto& lesson) {
            return lesson.get() != this && lesson->GetName() == *name;
        });
        if (!taken) {
            SetName(*name, true);
            m_file->SetModified(true);
            return;
        }
        tessra::ShowMessage("There is already a lesson in the current file with the name " + *name +
                                ".\nPlease choose a different name.",
                            "Error", tessra::PromptIcon::Warning);
    }
}

void CLessonRow::MoveUp()
{
    // The order of the lessons belongs to the file, so the row only passes itself on; without a
    // file nothing moves.
    if (m_file != nullptr) m_file->MoveLessonUp(this);
}

void CLessonRow::MoveDown()
{
    if (m_file != nullptr) m_file->MoveLessonDown(this);
}

bool CLessonRow::IsFirstOfFile() const
{
    // Without a file this is false, so the menu offers "Move up", and MoveUp then does nothing.
    return m_file != nullptr && m_file->IsFirstLesson(this);
}

bool CLessonRow::IsLastOfFile() const
{
    return m_file != nullptr && m_file->IsLastLesson(this);
}

void CLessonRow::RemoveCommand()
{
    // Only posts the command: the row does not take itself out of the file here.
    if (m_file != nullptr && m_file->GetDocument() != nullptr) m_file->GetDocument()->PostCommand(kCommandRemoveLesson);
}

void CLessonRow::TestSelection()
{
    // The row passes nothing of itself: the file works from the stacks selected on the board,
    // which may lie in other lessons.
    if (m_file != nullptr) m_file->OpenTest();
}

void CLessonRow::LearnSelection()
{
    if (m_file != nullptr) m_file->OpenLearn();
}

void CLessonRow::MatchSelection()
{
    if (m_file != nullptr) m_file->OpenMatch();
}

void CLessonRow::EditSelection()
{
    if (m_file != nullptr) m_file->EditSelection();
}

void CLessonRow::ShowStatistics()
{
    const int count = GetEntryCount();
    // Returning here keeps the placeholders of an empty row, 99999 for the newest age and 0 for
    // the oldest, out of the box.
    if (count == 0) {
        tessra::ShowMessage("Empty lesson.", m_name);
        return;
    }
    tessra::ShowMessage(StatisticsEntriesLine(count) + StatisticsAgeLine("Newest:", GetNewestAge()) +
                            StatisticsAgeLine("Oldest:", GetOldestAge()),
                        m_name);
}

void CLessonRow::ForAllStacks(void (CLevelStack::*command)())
{
    // Runs on every stack of the row, selected or not; the file is refreshed once after the last
    // stack instead of once per stack.
    for (const auto& stack : m_stacks) ((*stack).*command)();
    if (m_file != nullptr) m_file->RefreshAll(true);
}

void CLessonRow::SetToOldestDate()
{
    ForAllStacks(&CLevelStack::SetToOldestDate);
}

void CLessonRow::ResetTestCounters()
{
    ForAllStacks(&CLevelStack::ResetTestCounters);
}

void CLessonRow::SetToTodaysDate()
{
    ForAllStacks(&CLevelStack::SetToTodaysDate);
}

void CLessonRow::FillContextMenu(CContextMenu<CLessonRow>& menu)
{
    // The Admin items are enabled only while the lesson has entries. The count is taken once, so
    // the menu must be filled anew when the lesson changes.
    const bool hasEntries = GetEntryCount() > 0;
    menu.SetTitle("[" + m_name + "]");
    menu.m_toolbarId = menu_id::kLessonToolbar;
    menu.AddItem("Rename", &CLessonRow::Rename, true, menu_id::kRenameLesson);
    menu.AddItem("Move up", &CLessonRow::MoveUp, !IsFirstOfFile(), menu_id::kMoveLessonUp);
    menu.AddItem("Move down", &CLessonRow::MoveDown, !IsLastOfFile(), menu_id::kMoveLessonDown);
    menu.AddItem("Remove", &CLessonRow::RemoveCommand, true, menu_id::kRemoveLesson);
    menu.AddSeparator("");
    menu.AddItem("Test selection", &CLessonRow::TestSelection, true, menu_id::kTestSelection);
    menu.AddItem("Learn selection", &CLessonRow::LearnSelection, true, menu_id::kLearnSelection);
    menu.AddItem("Match selection", &CLessonRow::MatchSelection, true, menu_id::kMatchSelection);
    menu.AddItem("Edit selection", &CLessonRow::EditSelection, true, menu_id::kEditSelection);
    menu.AddSeparator("");
    menu.AddSubmenuItem("Admin", "Set to oldest date", &CLessonRow::SetToOldestDate, hasEntries, menu_id::kSetToOldestDate);
    menu.AddSubmenuItem("Admin", "Set to today's date", &CLessonRow::SetToTodaysDate, hasEntries, menu_id::kSetToTodaysDate);
    menu.AddSubmenuItem("Admin", "Reset test counters", &CLessonRow::ResetTestCounters, hasEntries,
                        menu_id::kResetTestCounters);
    menu.AddSubmenuItem("Admin", "Show statistics", &CLessonRow::ShowStatistics, hasEntries, menu_id::kShowStatistics);
}

void CLessonRow::ShowContextMenu(int screenX, int screenY)
{
    // The menu is built on each call, so the enabled states match the row at that moment; it is
    // bound to this row, on which its commands run.
    CContextMenu<CLessonRow> menu(this);
    FillContextMenu(menu);
    menu.TrackAndDispatch(screenX, screenY);
}

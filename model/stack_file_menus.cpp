// The context menus of a file: the menu of the stacks selected on the board and the file menu of
// the header row.

#include "model/stack_file.h"

#include "controls/context_menu.h"
#include "model/color_modes.h"
#include "model/level_stack.h"
#include "model/menu_ids.h"

void CStackFile::FillStackMenu(CContextMenu<CStackFile>& menu)
{
    // The title and the enabled flags are fixed from the selection at this moment; a chosen
    // command fetches the selection again when it runs.
    std::vector<CLevelStack*> stacks;
    GetSelectedStacks(stacks);
    int entryCount = 0;
    for (const CLevelStack* stack : stacks) entryCount += stack->GetEntryCount();
    // Decides on entries, not stacks: three empty stacks give the title "[0 Entries in 3 stacks]"
    // and leave the items from "Edit selection" on disabled.
    const bool hasEntries = entryCount > 0;

    menu.SetTitle("[" + std::to_string(entryCount) + " Entries in " + std::to_string(stacks.size()) + " stacks]");
    menu.m_toolbarId = menu_id::kStackToolbar;
    // The three study windows can be opened on an empty selection as well, so these items do not
    // depend on hasEntries.
    menu.AddItem("Learn selection", &CStackFile::OpenLearn, true, menu_id::kLearn);
    menu.AddItem("Test selection", &CStackFile::OpenTest, true, menu_id::kTest);
    menu.AddItem("Match selection", &CStackFile::OpenMatch, true, menu_id::kMatch);
    menu.AddItem("Edit selection", &CStackFile::EditSelection, hasEntries, menu_id::kEdit);
    menu.AddItem("Shuffle selection", &CStackFile::ShuffleSelection, hasEntries, menu_id::kShuffle);
    menu.AddSeparator("");
    menu.AddItem("Cut", &CStackFile::CutSelection, hasEntries, menu_id::kCut);
    // CopyCommand is used instead of CopySelection because a menu handler returns nothing: the
    // wrapper turns a failed copy into a message.
    menu.AddItem("Copy", &CStackFile::CopyCommand, hasEntries, menu_id::kCopy);
    // There is no handler behind this item, so it has to stay disabled.
    menu.AddItem("Paste", nullptr, false, menu_id::kPaste);
    menu.AddSeparator("");
    menu.AddItem("Export entries to file...", &CStackFile::ExportSelection, hasEntries, menu_id::kExportSelection);
    menu.AddSubmenuItem("Print", "as list", &CStackFile::PrintSelectionAsList, hasEntries, menu_id::kPrintAsList);
    menu.AddSubmenuItem("Print", "as flashcards", &CStackFile::PrintSelectionAsFlashcards, hasEntries,
                        menu_id::kPrintAsFlashcards);
    menu.AddSeparator("");
    menu.AddSubmenuItem("Admin", "Set to oldest date", &CStackFile::SetToOldestDateSelection, hasEntries,
                        menu_id::kSetToOldestDate);
    menu.AddSubmenuItem("Admin", "Set to today's date", &CStackFile::SetToTodaysDateSelection, hasEntries,
                        menu_id::kSetToTodaysDate);
    menu.AddSubmenuItem("Admin", "Reset test counters", &CStackFile::ResetTestCountersSelection, hasEntries,
                        menu_id::kResetTestCounters);
    menu.AddSubmenuItem("Admin", "Show statistics", &CStackFile::ShowStatistics, hasEntries, menu_id::kShowStatistics);
}

void CStackFile::BuildStackMenu(int screenX, int screenY)
{
    // The menu gets this object because its items hold only pointers to member functions, which
    // need an object to be called on.
    CContextMenu<CStackFile> menu(this);
    FillStackMenu(menu);
    menu.TrackAndDispatch(screenX, screenY);
}

void CStackFile::FillFileMenu(CContextMenu<CStackFile>& menu)
{
    // Read once and compared below to set the tick. A file has one selected mode, so just the item
    // whose kId equals it is ticked.
    const int mode = GetColorModeId();
    // Counts the whole file, not the selection, since the commands for all stacks select
    // everything before they start.
    const bool hasEntries = GetEntryCount() > 0;
    menu.m_toolbarId = menu_id::kLessonToolbar;
    menu.AddItem("Test all stacks", &CStackFile::TestAll, hasEntries, menu_id::kTestAll);
    menu.AddItem("Learn all stacks", &CStackFile::LearnAll, hasEntries, menu_id::kLearnAll);
    menu.AddItem("Match all stacks", &CStackFile::MatchAll, hasEntries, menu_id::kMatchAll);
    menu.AddSeparator("");
    menu.AddSubmenuItem("ColorMode", "RepeatAdvisor", &CStackFile::SelectRepeatAdvisor, true, menu_id::kRepeatAdvisor,
                        mode == CColorModeRepeatAdvisor::kId);
    menu.AddSubmenuItem("ColorMode", "RefreshDate", &CStackFile::SelectRefreshDate, true, menu_id::kRefreshDate,
                        mode == CColorModeRefreshDate::kId);
    menu.AddSubmenuItem("ColorMode", "SuccessRatio", &CStackFile::SelectSuccessRatio, true, menu_id::kSuccessRatio,
                        mode == CColorModeSuccessRatio::kId);
    menu.AddSubmenuItem("ColorMode", "FailureCount", &CStackFile::SelectFailureCount, true, menu_id::kFailureCount,
                        mode == CColorModeFailureCount::kId);
    menu.AddSubmenuItem("ColorMode", "SuccessCount", &CStackFile::SelectSuccessCount, true, menu_id::kSuccessCount,
                        mode == CColorModeSuccessCount::kId);
    menu.AddSeparator("");
    // Stays enabled without entries. EditSelection returns at once for a file without lessons, and
    // with lessons but no entries it opens the editor on an empty collection.
    menu.AddItem("Edit all stacks", &CStackFile::EditAll, true, menu_id::kEditAll);
    menu.AddItem("File options", &CStackFile::OpenFileOptions, true, menu_id::kFileOptions);
}

void CStackFile::ShowFileMenu(int screenX, int screenY)
{
    // Built anew for each showing, so the tick and the enabled items match the file's current
    // state.
    CContextMenu<CStackFile> menu(this);
    FillFileMenu(menu);
    menu.TrackAndDispatch(screenX, screenY);
}

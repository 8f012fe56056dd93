// The context menu of one level stack.

#include "model/level_stack.h"

#include "controls/context_menu.h"
#include "model/clipboard_port.h"
#include "model/menu_ids.h"

// Fills a menu without showing it. Whether an item is enabled is decided once here, from the entry
// count and the clipboard at this moment, so the menu has to be filled anew each time it is shown.
void CLevelStack::FillContextMenu(CContextMenu<CLevelStack>& menu)
{
    const bool hasEntries = !m_entries.empty();
    const bool canPaste = ClipboardPort().IsStackTextAvailable();
    menu.SetTitle("[" + std::to_string(GetEntryCount()) + " Entries]");
    menu.m_toolbarId = menu_id::kStackToolbar;
    menu.AddItem("Learn this stack", &CLevelStack::Learn, hasEntries, menu_id::kLearn);
    menu.AddItem("Test this stack", &CLevelStack::Test, hasEntries, menu_id::kTest);
    menu.AddItem("Match this stack", &CLevelStack::Match, hasEntries, menu_id::kMatch);
    // Editing, the dictionary and the file import stay enabled on an empty stack, because they are
    // ways to get entries into it.
    menu.AddItem("Edit this stack", &CLevelStack::Edit, true, menu_id::kEdit);
    menu.AddItem("Insert from Dictionary", &CLevelStack::InsertFromDictionary, true, menu_id::kInsertFromDictionary);
    menu.AddItem("Shuffle", &CLevelStack::Shuffle, hasEntries, menu_id::kShuffle);
    menu.AddSeparator("");
    menu.AddItem("Cut", &CLevelStack::CutToClipboard, hasEntries, menu_id::kCut);
    menu.AddItem("Copy", &CLevelStack::CopyToClipboard, hasEntries, menu_id::kCopy);
    // Goes straight to PasteFromClipboard, not through PasteCommand, so this item always pastes
    // into the stack itself. It depends on the clipboard alone and works on an empty stack too.
    menu.AddItem("Paste", &CLevelStack::PasteFromClipboard, canPaste, menu_id::kPaste);
    menu.AddSeparator("");
    menu.AddItem("Import entries from file...", &CLevelStack::ImportCommand, true, menu_id::kImport);
    menu.AddItem("Export entries to file...", &CLevelStack::ExportCommand, hasEntries, menu_id::kExport);
    menu.AddSubmenuItem("Print", "as list", &CLevelStack::PrintAsList, hasEntries, menu_id::kPrintAsList);
    menu.AddSubmenuItem("Print", "as flashcards", &CLevelStack::PrintAsFlashcards, hasEntries, menu_id::kPrintAsFlashcards);
    menu.AddSeparator("");
    menu.AddSubmenuItem("Admin", "Set to oldest date", &CLevelStack::SetToOldestDate, hasEntries, menu_id::kSetToOldestDate);
    menu.AddSubmenuItem("Admin", "Set to today's date", &CLevelStack::SetToTodaysDate, hasEntries, menu_id::kSetToTodaysDate);
    menu.AddSubmenuItem("Admin", "Reset test counters", &CLevelStack::ResetTestCounters, hasEntries,
                        menu_id::kResetTestCounters);
    menu.AddSubmenuItem("Admin", "Show statistics", &CLevelStack::ShowStatistics, hasEntries, menu_id::kShowStatistics);
}

void CLevelStack::ShowContextMenu(int screenX, int screenY)
{
    // The menu is a local object bound to this stack, so it is built from the current state at
    // each call and is gone once TrackAndDispatch returns.
    CContextMenu<CLevelStack> menu(this);
    FillContextMenu(menu);
    menu.TrackAndDispatch(screenX, screenY);
}

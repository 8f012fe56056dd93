/*
 * Holds the checks and the geometry around adding entries to a stack: whether one stack is
 * selected, whether the entries reached the clipboard, and where the zoom outline ends. The two
 * checks tell the user about a failure themselves, so a caller that gets false needs no message of
 * its own.
 */
#include "dictionary/add_to_stack.h"

#include "base/prompter.h"
#include "model/board_selection.h"
#include "model/level_stack.h"
#include "model/selectable.h"

namespace tessra {

namespace {

constexpr const char* kCaption = "Add to stack";
constexpr int kCornerSize = 10;

}  // namespace

bool CheckOneStackSelected()
{
    const int selected = CBoardSelection::Instance().CountSelected(CSelectable::kGroupStack);
    if (selected == 1) return true;
    ShowMessage(selected > 1 ? "More than one stack selected!" : "No stack selected!", kCaption,
                PromptIcon::Information);
    return false;
}

bool PutEntriesOnClipboard(const std::vector<CStackEntry*>& entries)
{
    // A working collection lends its exchange writer; it owns none of the entries.
    CLevelStack cards(CLevelStack::Kind::WorkingCollection);
    for (CStackEntry* entry : entries) cards.AddEntry(entry, 1);
    if (cards.CopyEntriesToClipboard()) return true;
    ShowMessage("The entries could not be put on the clipboard. Nothing was added.", kCaption, PromptIcon::Error);
    return false;
}

Rect AddToStackTarget(const Rect& stackButton, const Rect& workArea)
{
    if (stackButton.bottom <= workArea.bottom && stackButton.right <= workArea.right) return stackButton;
    // A work area ending at right 1920 and bottom 1040 gives {1910, 1030, 1920, 1040}.
    return {workArea.right - kCornerSize, workArea.bottom - kCornerSize, workArea.right, workArea.bottom};
}

}  // namespace tessra

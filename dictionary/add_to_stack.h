#pragma once
// The rules of "add to the selected stack", shared by the tool windows and the document side: the
// entries travel over the clipboard as stack exchange text into the one selected stack of the
// board, and an outline zooms from the tool window to that stack's button.

#include "base/rect.h"

#include <vector>

class CStackEntry;

namespace tessra {

// True when exactly one stack is selected on the board; otherwise the user is told ("No stack
// selected!" / "More than one stack selected!", caption "Add to stack").
bool CheckOneStackSelected();

// Puts the exchange lines of the entries on the clipboard for the paste into the stack. When the
// clipboard refuses them the user is told and the answer is false: nothing may be pasted then,
// since the clipboard still holds whatever it held before.
bool PutEntriesOnClipboard(const std::vector<CStackEntry*>& entries);

// Where the zoom ends: the stack button's screen rectangle while it lies within the work area
// (its right and bottom edges not beyond the area's), else the 10 x 10 square in the area's
// bottom-right corner.
Rect AddToStackTarget(const Rect& stackButton, const Rect& workArea);

}  // namespace tessra

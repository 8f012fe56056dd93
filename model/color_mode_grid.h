#pragma once
// The rules of the two controls that carry the active colour mode's colours into other windows:
// the entry editor's colour-mode grid (each row an entry, painted in its colour, sortable by the
// mode's value) and the study windows' colour sample.

#include "model/color_ref.h"

#include <vector>

class CColorMode;
class CLevelStack;
class CStackEntry;

// Text on a coloured background: black when any of red, green and blue is 112 or more, else white.
COLORREF ContrastTextColor(COLORREF background);

// The colour of a grid row: the entry's colour under the active mode of the file that owns the
// stack (through its lesson); white when the stack belongs to no file.
COLORREF GridCellBkColor(const CLevelStack* stack, const CStackEntry& entry);

// The grid's order of its rows (indices into rows) by the mode's sort value: larger values first
// when descending, else smaller first; rows of equal value keep their order.
std::vector<int> OrderByColorMode(const std::vector<const CStackEntry*>& rows, const CColorMode& mode, bool descending);

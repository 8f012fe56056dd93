#pragma once
// The selection of the owner-drawn list box as the tool windows take it: the first selected item's
// text, or every selected item's (at most the first 100) joined by CR LF, each optionally without
// its first '.' (so "12.5" becomes "125"); empty when nothing is selected. A list made with
// wxLB_MULTIPLE may have several selected items; any other has at most one.

#include "japanese/wx/owner_drawn_list_box.h"

#include <string>
#include <vector>

// The texts of the selected items, in list order.
std::vector<std::string> GetSelectedTexts(const COwnerDrawListBox& list);

std::string GetSelectedItemText(const COwnerDrawListBox& list, bool removeDot);
std::string GetSelectedItemsText(const COwnerDrawListBox& list, bool removeDot);

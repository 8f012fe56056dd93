#pragma once
// The selection of the owner-drawn list box as the tool windows take it: its selected item's text,
// optionally without its first '.' (so "12.5" becomes "125"); empty when nothing is selected. The
// list selects one item at a time, so "the selected items" are that one item.

#include "japanese/wx/owner_drawn_list_box.h"

#include <string>

std::string GetSelectedItemText(const COwnerDrawListBox& list, bool removeDot);
std::string GetSelectedItemsText(const COwnerDrawListBox& list, bool removeDot);

/*
 * Gathers the selection into a vector of at most one text, which both public functions start from,
 * so having no selection is simply an empty vector.
 */
#include "japanese/wx/list_selection_text.h"

#include "controls/selected_items_text.h"

#include <vector>

namespace {

std::vector<std::string> SelectedTexts(const COwnerDrawListBox& list)
{
    std::vector<std::string> texts;
    if (list.GetSelection() != wxNOT_FOUND) texts.push_back(list.GetString(list.GetSelection()));
    return texts;
}

}  // namespace

std::string GetSelectedItemText(const COwnerDrawListBox& list, bool removeDot)
{
    const std::vector<std::string> texts = SelectedTexts(list);
    // front() needs an entry, so the empty case leaves first.
    if (texts.empty()) return std::string();
    return removeDot ? tessra::WithoutFirstDot(texts.front()) : texts.front();
}

std::string GetSelectedItemsText(const COwnerDrawListBox& list, bool removeDot)
{
    return tessra::JoinSelectedItems(SelectedTexts(list), removeDot);
}

#include "japanese/wx/list_selection_text.h"

#include "controls/selected_items_text.h"

#include <vector>

std::vector<std::string> GetSelectedTexts(const COwnerDrawListBox& list)
{
    std::vector<std::string> texts;
    if (!list.HasMultipleSelection()) {
        if (list.GetSelection() != wxNOT_FOUND) texts.push_back(list.GetString(list.GetSelection()));
        return texts;
    }
    unsigned long cookie = 0;
    for (int item = list.GetFirstSelected(cookie); item != wxNOT_FOUND; item = list.GetNextSelected(cookie)) {
        texts.push_back(list.GetString(item));
    }
    return texts;
}

std::string GetSelectedItemText(const COwnerDrawListBox& list, bool removeDot)
{
    const std::vector<std::string> texts = GetSelectedTexts(list);
    if (texts.empty()) return std::string();
    return removeDot ? tessra::WithoutFirstDot(texts.front()) : texts.front();
}

std::string GetSelectedItemsText(const COwnerDrawListBox& list, bool removeDot)
{
    return tessra::JoinSelectedItems(GetSelectedTexts(list), removeDot);
}

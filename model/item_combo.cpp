/*
 * Searches the combo's entries in order, by exact text for FillCombo and by prefix for ReadCombo.
 */
#include "model/item_combo.h"

namespace tessra::combo {

int FindEntry(const IItemCombo& combo, const std::string& text, bool prefix)
{
    for (int i = 0; i < combo.GetCount(); ++i) {
        const std::string entry = combo.GetItemText(i);
        if (prefix ? entry.starts_with(text) : entry == text) return i;
    }
    return -1;
}

}  // namespace tessra::combo

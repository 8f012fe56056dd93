#pragma once
// A combo box bound to an item parameter: it lists the names of the parameter's items in their
// order and shows the selected one; a choice in the combo selects the item of that name. The combo
// itself is a small port, so that the binding is tested without a window.

#include "model/zef_parameter.h"

#include <string>
#include <vector>

class IItemCombo {
public:
    virtual ~IItemCombo() = default;
    // Empties the list and appends the texts in order.
    virtual void SetItems(const std::vector<std::string>& texts) = 0;
    virtual int GetCount() const = 0;
    virtual std::string GetItemText(int index) const = 0;
    // The index of the selected entry; -1 without one.
    virtual int GetSelection() const = 0;
    virtual void SetSelection(int index) = 0;
};

namespace tessra::combo {

// The first entry whose text equals `text` (or, with `prefix`, begins with it); -1 without one.
int FindEntry(const IItemCombo& combo, const std::string& text, bool prefix);

}  // namespace tessra::combo

// Fills the combo with the names of the parameter's items and selects the selected item's name.
template <class Kind>
void FillCombo(IItemCombo& combo, const ZefItemParameter<Kind>& parameter)
{
    std::vector<std::string> names;
    for (const auto& item : parameter.GetItems()) names.push_back(Kind::NameOfId(item.GetId()));
    combo.SetItems(names);
    const int entry = tessra::combo::FindEntry(combo, Kind::NameOfId(parameter.GetValue()), false);
    if (entry >= 0) combo.SetSelection(entry);
}

// Selects the item named by the combo's selected entry. An entry that names an item the parameter
// does not offer puts the combo back on the selected item; without a selection nothing happens.
// A name outside the kind's table is a logic error of the caller (std::logic_error).
template <class Kind>
void ReadCombo(IItemCombo& combo, ZefItemParameter<Kind>& parameter)
{
    const int selection = combo.GetSelection();
    if (selection < 0) return;
    if (parameter.SelectByName(combo.GetItemText(selection))) return;
    const int entry = tessra::combo::FindEntry(combo, Kind::NameOfId(parameter.GetValue()), true);
    if (entry >= 0) combo.SetSelection(entry);
}

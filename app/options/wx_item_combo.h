/*
 * Forwards the model's item combo interface to a wxWidgets list control, with UTF-8 text on the
 * model's side.
 */
#pragma once
// A wxChoice or wxComboBox as the combo of an item parameter (see model/item_combo.h).

#include "model/item_combo.h"

#include <wx/ctrlsub.h>

class CWxItemCombo final : public IItemCombo {
public:
    explicit CWxItemCombo(wxItemContainer* list) : m_list(list) {}

    void SetItems(const std::vector<std::string>& texts) override
    {
        // Clearing also drops the selection, so it has to be set after the items.
        m_list->Clear();
        for (const std::string& text : texts) m_list->Append(wxString::FromUTF8(text));
    }
    int GetCount() const override { return static_cast<int>(m_list->GetCount()); }
    std::string GetItemText(int index) const override { return m_list->GetString(static_cast<unsigned>(index)).utf8_string(); }
    // Gives wxNOT_FOUND (-1) when nothing is selected.
    int GetSelection() const override { return m_list->GetSelection(); }
    void SetSelection(int index) override { m_list->SetSelection(index); }

private:
    // Not owned: the control must outlive this adapter, which keeps no other state and can be made
    // anew for each use.
    wxItemContainer* m_list;
};

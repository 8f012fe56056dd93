/*
 * Lays out one row per attribute, a read-only name beside two editable combos, and moves the order
 * and size texts between the combos and the page's test values. The values enter the controls
 * once, on the first activation, and are read back each time the page is left. The names flow one
 * way only, from the source the sheet has set, and are fetched again on each activation. One
 * attribute index ties the rows of the three control arrays to the values.
 */
#include "app/options/opt_testdlg_page.h"

#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

COptTestdlgPage::COptTestdlgPage(wxWindow* book) : COptionPage(book)
{
    auto* grid = new wxFlexGridSizer(3, 6, 10);
    grid->AddGrowableCol(0);
    grid->Add(new wxStaticText(this, wxID_ANY, wxS("Attribute")));
    grid->Add(new wxStaticText(this, wxID_ANY, wxS("Test-order")));
    grid->Add(new wxStaticText(this, wxID_ANY, wxS("Textsize")));
    for (int i = 0; i < tessra::kOptionAttributeCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        m_names[at] = MakeNameField(this, kNameId + i);
        // Sorted as the list shows them: "--" first.
        m_orders[at] = new wxComboBox(this, kOrderId + i, wxString(), wxDefaultPosition, wxSize(80, -1),
                                      ChoiceList(tessra::kTestOrderChoices), wxCB_DROPDOWN);
        m_sizes[at] = new wxComboBox(this, kSizeId + i, wxString(), wxDefaultPosition, wxSize(220, -1), wxArrayString(),
                                     wxCB_DROPDOWN);
        grid->Add(m_names[at], 1, wxEXPAND);
        grid->Add(m_orders[at]);
        grid->Add(m_sizes[at]);
    }
    auto* all = new wxBoxSizer(wxVERTICAL);
    all->Add(grid, 0, wxEXPAND | wxALL, 10);
    SetSizer(all);
}

void COptTestdlgPage::FirstShow()
{
    for (std::size_t i = 0; i < m_sizes.size(); ++i) {
        // The list goes in before the text, because replacing a combo's items also clears its
        // text.
        m_sizes[i]->Set(ChoiceList(tessra::kTextSizeChoices));
        m_orders[i]->SetValue(wxString::FromUTF8(m_values.OrderText(static_cast<int>(i))));
        m_sizes[i]->SetValue(wxString::FromUTF8(m_values.SizeText(static_cast<int>(i))));
    }
}

void COptTestdlgPage::EachShow()
{
    if (!m_namesSource) return;
    const auto& names = m_namesSource();
    for (std::size_t i = 0; i < m_names.size(); ++i) m_names[i]->ChangeValue(tessra::ModelTextToWx(names[i]));
}

bool COptTestdlgPage::ReadControls()
{
    // Both combos take free text, and it is stored as typed without a check, so this page never
    // refuses to be left.
    for (std::size_t i = 0; i < m_sizes.size(); ++i) {
        m_values.OrderText(static_cast<int>(i)) = m_orders[i]->GetValue().utf8_string();
        m_values.SizeText(static_cast<int>(i)) = m_sizes[i]->GetValue().utf8_string();
    }
    return true;
}

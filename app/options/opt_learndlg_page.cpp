/*
 * Builds the learn window's option page and moves its text sizes and local stack settings between
 * the controls and m_values. Text sizes travel as UTF-8 text taken from editable combo boxes, the
 * number of stack elements as a checked integer. The attribute names are display data from a
 * callback and are never written back.
 */
#include "app/options/opt_learndlg_page.h"

#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

COptLearndlgPage::COptLearndlgPage(wxWindow* book) : COptionPage(book)
{
    auto* grid = new wxFlexGridSizer(2, 6, 10);
    grid->AddGrowableCol(0);
    grid->Add(new wxStaticText(this, wxID_ANY, wxS("Attribute")));
    grid->Add(new wxStaticText(this, wxID_ANY, wxS("Textsize")));
    for (int i = 0; i < tessra::kOptionAttributeCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        m_names[at] = MakeNameField(this, kNameId + i);
        // wxCB_DROPDOWN without wxCB_READONLY lets the user type a size that is not in the list.
        m_sizes[at] = new wxComboBox(this, kSizeId + i, wxString(), wxDefaultPosition, wxSize(220, -1), wxArrayString(),
                                     wxCB_DROPDOWN);
        grid->Add(m_names[at], 1, wxEXPAND);
        grid->Add(m_sizes[at]);
    }
    auto* stack = new wxFlexGridSizer(2, 6, 10);
    stack->Add(new wxStaticText(this, wxID_ANY, wxS("Local stack text size")), 0, wxALIGN_CENTER_VERTICAL);
    m_localStackText = new wxComboBox(this, kLocalStackTextId, wxString(), wxDefaultPosition, wxSize(220, -1),
                                      wxArrayString(), wxCB_DROPDOWN);
    stack->Add(m_localStackText);
    stack->Add(new wxStaticText(this, wxID_ANY, wxS("Local stack elements")), 0, wxALIGN_CENTER_VERTICAL);
    m_localStackSize = new wxTextCtrl(this, kLocalStackSizeId, wxString(), wxDefaultPosition, wxSize(80, -1));
    stack->Add(m_localStackSize);

    auto* all = new wxBoxSizer(wxVERTICAL);
    all->Add(grid, 0, wxEXPAND | wxALL, 10);
    all->Add(stack, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizer(all);
}

void COptLearndlgPage::FirstShow()
{
    for (std::size_t i = 0; i < m_sizes.size(); ++i) {
        // The choices go in before the value, since replacing a combo box's items can also clear
        // its text.
        m_sizes[i]->Set(ChoiceList(tessra::kTextSizeChoices));
        m_sizes[i]->SetValue(wxString::FromUTF8(m_values.SizeText(static_cast<int>(i))));
    }
    m_localStackText->Set(ChoiceList(tessra::kLocalStackSizeChoices));
    m_localStackText->SetValue(wxString::FromUTF8(m_values.LocalStackText()));
    // The source is optional and must be set before the first show to have an effect; without one
    // the name fields stay as they were created.
    if (m_namesSource) {
        const auto& names = m_namesSource();
        for (std::size_t i = 0; i < m_names.size(); ++i) m_names[i]->ChangeValue(tessra::ModelTextToWx(names[i]));
    }
    // ChangeValue, unlike SetValue, sends no text event, so filling the field does not look like
    // typing.
    m_localStackSize->ChangeValue(wxString::Format(wxS("%d"), m_values.GetLocalStackSize()));
}

bool COptLearndlgPage::ReadControls()
{
    // The one field that can be refused is read first: a false return leaves m_values wholly
    // unchanged, with no sizes half stored.
    const std::optional<int> size = ReadPercentField(m_localStackSize);
    if (!size) return false;
    m_values.SetLocalStackSize(*size);
    // SizeText returns a reference, so this assignment writes into m_values. The text is stored as
    // typed, without a check here.
    for (std::size_t i = 0; i < m_sizes.size(); ++i) m_values.SizeText(static_cast<int>(i)) = m_sizes[i]->GetValue().utf8_string();
    m_values.LocalStackText() = m_localStackText->GetValue().utf8_string();
    return true;
}

/*
 * Shows one number field for the match list size, filled from m_listSize on first show and read
 * back by ReadControls.
 */
#include "app/options/opt_matchdlg_page.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

COptMatchdlgPage::COptMatchdlgPage(wxWindow* book) : COptionPage(book)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, wxS("Match list size")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
    m_field = new wxTextCtrl(this, kListSizeId, wxString(), wxDefaultPosition, wxSize(80, -1));
    row->Add(m_field);
    auto* all = new wxBoxSizer(wxVERTICAL);
    all->Add(row, 0, wxALL, 10);
    SetSizer(all);
}

void COptMatchdlgPage::FirstShow()
{
    m_field->ChangeValue(wxString::Format(wxS("%d"), m_listSize));
}

bool COptMatchdlgPage::ReadControls()
{
    // When the field yields no number, the page reports failure and m_listSize keeps its previous
    // value.
    const std::optional<int> size = ReadPercentField(m_field);
    if (!size) return false;
    m_listSize = *size;
    return true;
}

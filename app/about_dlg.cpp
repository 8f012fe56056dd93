#include "app/about_dlg.h"

#include "app/program_bitmaps.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

CAboutDlg::CAboutDlg(wxWindow* parent) : CCommonDialogBase(kTemplateId, parent)
{
    Create(wxS("About Tessra"));
    m_picture = new wxStaticBitmap(this, kPictureId, MakeTessraBitmap());
    m_version = new wxStaticText(this, kVersionTextId, wxString());
    auto* ok = new wxButton(this, wxID_OK, wxS("OK"));
    ok->SetDefault();

    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(m_version, 0, wxALL, 8);
    right->AddStretchSpacer();
    right->Add(ok, 0, wxALL | wxALIGN_RIGHT, 8);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(m_picture, 0, wxALL, 10);
    top->Add(right, 1, wxEXPAND);
    SetSizerAndFit(top);
    SetMinSize(wxSize(GetSize().x + 60, GetSize().y));
    Fit();
    CentreOnParent();
}

bool CAboutDlg::OnInitDialog()
{
    CCommonDialogBase::OnInitDialog();
    m_version->SetLabel(wxS("Tessra/J 2.0"));
    Layout();
    return true;
}

COLORREF CAboutDlg::GetBkColor()
{
    const wxBitmap bitmap = m_picture->GetBitmap();
    if (!bitmap.IsOk()) return CCommonDialogBase::GetBkColor();
    return GetBitmapPixel(bitmap, 2, 2);
}

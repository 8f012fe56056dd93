/*
 * Moves the caller's preset strings into the controls when the dialog is initialised, and the
 * edited text back when OK is pressed. The setters change only the members, so they must run
 * before ShowModal, which triggers OnInitDialog. Cancel is left to wx's own handling, so m_text
 * stays as preset.
 */
#include "controls/wx/input_dialog.h"

#include "controls/wx/incoming_text_field.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CInputDialog::CInputDialog(wxWindow* parent, int codePage)
    : wxDialog(parent, wxID_ANY, wxS("Waiting for input..."), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
      m_caption(wxS("Waiting for input..."))
{
    m_promptLabel = new wxStaticText(this, wxID_ANY, wxString());
    m_edit = new wxTextCtrl(this, kEditId, wxString(), wxDefaultPosition, ConvertDialogToPixels(wxSize(82, 14)));
    // In Shift-JIS the limit comes to 24 double-byte characters.
    tessra::AdmitIncomingText(*m_edit, codePage, kMaxBytes);
    auto* ok = new wxButton(this, wxID_OK, wxS("OK"));
    auto* cancel = new wxButton(this, wxID_CANCEL, wxS("Cancel"));
    ok->SetDefault();

    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(m_promptLabel, 0, wxBOTTOM, 4);
    left->Add(m_edit, 0, wxEXPAND);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    buttons->Add(ok, 0, wxEXPAND | wxBOTTOM, 4);
    buttons->Add(cancel, 0, wxEXPAND);
    auto* all = new wxBoxSizer(wxHORIZONTAL);
    all->Add(left, 1, wxALL, 10);
    all->Add(buttons, 0, wxTOP | wxBOTTOM | wxRIGHT, 10);
    SetSizerAndFit(all);

    Bind(wxEVT_INIT_DIALOG, &CInputDialog::OnInitDialog, this);
    Bind(wxEVT_SHOW, &CInputDialog::OnShow, this);
    Bind(wxEVT_BUTTON, &CInputDialog::OnOk, this, wxID_OK);
}

void CInputDialog::OnInitDialog(wxInitDialogEvent& event)
{
    event.Skip();
    SetTitle(m_caption);
    m_promptLabel->SetLabel(m_prompt);
    m_promptLabel->Show(!m_prompt.empty());
    tessra::SetProgramText(*m_edit, m_text);
    m_edit->SelectAll();
    // The prompt's length changes the width, and a hidden prompt takes no room, so the size is
    // worked out again.
    GetSizer()->Fit(this);
}

void CInputDialog::OnShow(wxShowEvent& event)
{
    event.Skip();
    if (event.IsShown()) m_edit->SetFocus();
}

void CInputDialog::OnOk(wxCommandEvent&)
{
    // The event is not skipped, so wx's own OK handling does not run and the dialog ends here.
    m_text = m_edit->GetValue();
    EndModal(wxID_OK);
}

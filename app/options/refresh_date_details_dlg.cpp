/*
 * Shows two flags of a copied RefreshDate mode as check boxes. A click changes the copy first, and
 * both boxes are then set again from it, so the mode and not the control decides what is shown.
 * The file is needed only for switching the untested mark.
 */
#include "app/options/refresh_date_details_dlg.h"

#include "model/color_mode_page.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

CRefreshDateDetailsDlg::CRefreshDateDetailsDlg(wxWindow* parent, const CColorModeRefreshDate& mode, CStackFile& file)
    : wxDialog(parent, wxID_ANY, wxS("RefreshDate Details")), m_mode(mode), m_file(file)
{
    m_relative = new wxCheckBox(this, kRelativeId, wxS("Relative Date Display"));
    m_relative->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        // The new state comes from the mode, not from the box, so the two cannot drift apart.
        m_mode.SetRelativeDisplay(!m_mode.GetRelativeDisplay());
        ShowFlags();
    });
    m_markUntested = new wxCheckBox(this, kMarkUntestedId, wxS("Mark untested entries"));
    m_markUntested->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        tessra::ToggleMarkUntested(m_mode, m_file);
        ShowFlags();
    });
    auto* note = new wxStaticText(
        this, wxID_ANY,
        wxS("You might uncheck 'Mark untested entries' for wordlists saved with older Tessra versions. If it is checked "
            "with old files, all entries are marked as untested due to missing data of the old file format."));
    // Wrapped before SetSizerAndFit, so that the dialog is sized for the broken lines and not for
    // one very long one.
    note->Wrap(360);

    auto* all = new wxBoxSizer(wxVERTICAL);
    all->Add(m_relative, 0, wxALL, 10);
    all->Add(m_markUntested, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
    all->Add(note, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
    all->Add(CreateSeparatedButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
    SetSizerAndFit(all);
    ShowFlags();
}

void CRefreshDateDetailsDlg::ShowFlags()
{
    // SetValue sends no check box event, so this does not start the click handlers again.
    m_relative->SetValue(m_mode.GetRelativeDisplay());
    m_markUntested->SetValue(m_mode.GetIniUsed());
}

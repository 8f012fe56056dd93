/*
 * Edits the colour modes of a working set: the user picks a mode, then changes its colours,
 * highlighting or advanced settings. The handlers write to the selected mode first and then call
 * RefreshPage, which derives the controls' texts and enabled states from that mode. The set must
 * therefore be filled before FirstShow, and a new handler should follow the same order.
 */
#include "app/options/opt_rep_adv_page.h"

#include "app/options/color_mode_legend_window.h"
#include "app/options/refresh_date_details_dlg.h"
#include "app/options/rep_adv_details_dlg.h"
#include "app/options/wx_item_combo.h"
#include "base/prompter.h"
#include "model/color_mode_page.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

COptRepAdvPage::COptRepAdvPage(wxWindow* book) : COptionPage(book)
{
    m_mode = new wxChoice(this, kModeId);
    m_mode->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnModeChosen(); });
    m_legend = new CColorModeLegendWindow(this, kLegendId, wxSize(420, 34));
    // The legend is given the address of the page's own set, so later changes to the set need a
    // repaint but no second call.
    m_legend->SetColorModes(&m_colorModes);
    auto* oldColour = new wxButton(this, kOldColourId, wxS("color..."));
    oldColour->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnColour(CColorMode::kColOld); });
    auto* newColour = new wxButton(this, kNewColourId, wxS("color..."));
    newColour->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnColour(CColorMode::kColNew); });
    m_bandText = new wxStaticText(this, kBandTextId, wxString());
    m_description = new wxStaticText(this, kDescriptionId, wxString(), wxDefaultPosition, wxSize(420, 40));
    m_highlight = new wxCheckBox(this, kHighlightId, wxS("Highlight entries worse than"));
    m_highlight->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnHighlight(); });
    m_threshold = new wxTextCtrl(this, kThresholdId, wxString(), wxDefaultPosition, wxSize(70, -1));
    m_threshold->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnThreshold(); });
    m_threshold->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        RefreshPage();  // the field shows the line that was taken
        // Without Skip the native text control would not see the loss of focus and could
        // misbehave, for instance with its caret.
        event.Skip();
    });
    m_unit = new wxStaticText(this, kUnitId, wxS("days"));
    m_highlightColour = new wxButton(this, kHighlightColourId, wxS("color..."));
    m_highlightColour->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnColour(CColorMode::kColHil); });
    m_advanced = new wxButton(this, kAdvancedId, wxS("Advanced..."));
    m_advanced->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAdvanced(); });

    auto* modeRow = new wxBoxSizer(wxHORIZONTAL);
    modeRow->Add(new wxStaticText(this, wxID_ANY, wxS("Color mode")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    modeRow->Add(m_mode, 1);
    auto* colourRow = new wxBoxSizer(wxHORIZONTAL);
    colourRow->Add(oldColour);
    colourRow->AddStretchSpacer();
    colourRow->Add(newColour);
    auto* highlightRow = new wxBoxSizer(wxHORIZONTAL);
    highlightRow->Add(m_highlight, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    highlightRow->Add(m_threshold, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    highlightRow->Add(m_unit, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
    highlightRow->Add(m_highlightColour, 0, wxALIGN_CENTER_VERTICAL);

    auto* all = new wxBoxSizer(wxVERTICAL);
    all->Add(modeRow, 0, wxEXPAND | wxALL, 10);
    all->Add(m_legend, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
    all->Add(colourRow, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
    all->Add(m_bandText, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
    all->Add(m_description, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
    all->Add(highlightRow, 0, wxLEFT | wxRIGHT | wxTOP, 10);
    all->Add(m_advanced, 0, wxALL, 10);
    SetSizer(all);
}

// The wrapper lets FillCombo work on the wxChoice; it is needed for the call alone and holds no
// state the page uses later.
void COptRepAdvPage::FirstShow()
{
    CWxItemCombo combo(m_mode);
    FillCombo(combo, m_colorModes.GetSelection());
    RefreshPage();
}

// Handlers can call this freely: SetValue on a check box and ChangeValue on a text field send no
// events, so it does not set off OnHighlight or OnThreshold again.
void COptRepAdvPage::RefreshPage()
{
    m_legend->Refresh();
    const tessra::ColorModePageState state = tessra::ColorModePageStateOf(SelectedMode());
    m_bandText->SetLabel(wxString::FromUTF8(state.legendText));
    m_description->SetLabel(wxString::FromUTF8(state.description));
    // Wrap puts line breaks into the label itself. It must follow SetLabel, which has just
    // replaced the text broken by the previous refresh.
    m_description->Wrap(m_description->GetSize().x);
    m_unit->SetLabel(wxString::FromUTF8(state.unit));
    m_highlight->SetValue(state.highlightChecked);
    // The check box has its own flag, while the threshold, its unit and the highlight colour
    // button share another and are switched together.
    m_highlight->Enable(state.highlightEnabled);
    m_threshold->Enable(state.thresholdEnabled);
    m_unit->Enable(state.thresholdEnabled);
    m_highlightColour->Enable(state.thresholdEnabled);
    // While the user types, the field keeps the text; it shows the line taken once it is left.
    if (!m_threshold->HasFocus()) m_threshold->ChangeValue(wxString::FromUTF8(state.threshold));
    m_advanced->Enable(state.advancedEnabled);
    // The new texts can need a different size, so the sizers must place the controls again.
    Layout();
}

// ReadCombo has to run first: it carries the choice over to the set's selection, from which
// SelectedMode and so the refresh take the mode.
void COptRepAdvPage::OnModeChosen()
{
    CWxItemCombo combo(m_mode);
    ReadCombo(combo, m_colorModes.GetSelection());
    RefreshPage();
}

// Serves the three colour buttons; colourKey tells which colour of the mode to set. A cancelled
// prompt leaves the mode as it was.
void COptRepAdvPage::OnColour(int colourKey)
{
    const std::optional<std::uint32_t> colour = tessra::Prompter().AskColour({});
    if (!colour) return;
    SelectedMode().SetColor(colourKey, *colour);
    RefreshPage();
}

void COptRepAdvPage::OnHighlight()
{
    CColorMode& mode = SelectedMode();
    // Flips the mode's own flag instead of reading the check box; the refresh then sets the box
    // from the mode, which keeps the two in step.
    mode.SetHilUsed(!mode.GetHilUsed());
    RefreshPage();
}

void COptRepAdvPage::OnThreshold()
{
    // Before the first show the field does not yet hold the mode's threshold, so a text event then
    // must not be applied to the mode.
    if (!WasShown()) return;
    // Runs at every edit: typing 12 applies "1" and then "12". The refresh leaves the text alone
    // meanwhile because the field has the focus.
    tessra::ApplyThresholdText(SelectedMode(), m_threshold->GetValue().utf8_string());
    RefreshPage();
}

// The mode's dynamic type picks the dialog; a mode of neither type just gets a refresh. A
// cancelled dialog returns before the set is touched.
void COptRepAdvPage::OnAdvanced()
{
    CColorMode& mode = SelectedMode();
    if (auto* refreshDate = dynamic_cast<CColorModeRefreshDate*>(&mode)) {
        // The refresh date dialog takes the file by reference, so without a file the click does
        // nothing.
        if (m_file == nullptr) return;
        CRefreshDateDetailsDlg dialog(this, *refreshDate, *m_file);
        if (dialog.ShowModal() != wxID_OK) return;
        // After the replacement, mode and refreshDate may refer to an object that is gone and must
        // not be used; RefreshPage asks for the selected mode anew.
        m_colorModes.ReplaceColorMode(dialog.GetColorMode());
    } else if (auto* advisor = dynamic_cast<CColorModeRepeatAdvisor*>(&mode)) {
        CRepAdvDetailsDlg dialog(this, *advisor);
        if (dialog.ShowModal() != wxID_OK) return;
        m_colorModes.ReplaceColorMode(dialog.GetColorMode());
    }
    RefreshPage();
}

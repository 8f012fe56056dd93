/*
 * Builds the page for attribute names, attribute fonts and the choice between two rules for
 * unknown entries, and moves these settings between the controls and m_values. Names and the radio
 * choice stay in the controls until ReadControls collects them, while the font buttons change
 * m_values at once and then renew the labels. The default font button goes through the main
 * frame's command instead and leaves m_values alone.
 */
#include "app/options/opt_general_page.h"

#include "app/main_frame.h"
#include "base/prompter.h"
#include "base/wx/font.h"
#include "controls/command_ids.h"
#include "controls/wx/incoming_text_field.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Attributes count from 0 in the code and from 1 on the page: attribute 0 is labelled "Attribute
// 1".
wxString AttributeLabel(int attribute)
{
    return wxString::Format(wxS("Attribute %d"), attribute + 1);
}

}  // namespace

// A row's control ids are a base plus the attribute index, so for i = 2 the name field is 1002 and
// the reset button 1020. The controls start empty; FirstShow fills them.
COptGeneralPage::COptGeneralPage(wxWindow* book) : COptionPage(book)
{
    auto* namesBox = new wxStaticBoxSizer(wxVERTICAL, this, wxS("Attribute names"));
    auto* namesGrid = new wxFlexGridSizer(2, 6, 8);
    namesGrid->AddGrowableCol(1);
    auto* fontsBox = new wxStaticBoxSizer(wxVERTICAL, this, wxS("Attribute fonts"));
    auto* fontsGrid = new wxFlexGridSizer(4, 6, 8);
    fontsGrid->AddGrowableCol(1);
    for (int i = 0; i < tessra::kOptionAttributeCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        namesGrid->Add(new wxStaticText(namesBox->GetStaticBox(), wxID_ANY, AttributeLabel(i)), 0, wxALIGN_CENTER_VERTICAL);
        m_names[at] = new wxTextCtrl(namesBox->GetStaticBox(), kNameId + i, wxString(), wxDefaultPosition, wxSize(260, -1));
        tessra::AdmitIncomingText(*m_names[at], tessra::GeneralCodePage());
        namesGrid->Add(m_names[at], 1, wxEXPAND);

        wxWindow* fonts = fontsBox->GetStaticBox();
        fontsGrid->Add(new wxStaticText(fonts, wxID_ANY, AttributeLabel(i)), 0, wxALIGN_CENTER_VERTICAL);
        m_fontLabels[at] = new wxStaticText(fonts, kFontLabelId + i, wxString(), wxDefaultPosition, wxSize(180, -1),
                                            wxST_ELLIPSIZE_END);
        fontsGrid->Add(m_fontLabels[at], 1, wxALIGN_CENTER_VERTICAL | wxEXPAND);
        auto* choose = new wxButton(fonts, kChooseFontId + i, wxS("..."), wxDefaultPosition, wxSize(40, -1));
        // The index is captured by value, so this button keeps its own row number after the loop
        // has moved on.
        choose->Bind(wxEVT_BUTTON, [this, i](wxCommandEvent&) { OnChooseFont(i); });
        fontsGrid->Add(choose);
        auto* reset = new wxButton(fonts, kResetFontId + i, wxS("reset"));
        reset->Bind(wxEVT_BUTTON, [this, i](wxCommandEvent&) { OnResetFont(i); });
        fontsGrid->Add(reset);
    }
    namesBox->Add(namesGrid, 1, wxEXPAND | wxALL, 6);
    fontsBox->Add(fontsGrid, 1, wxEXPAND | wxALL, 6);
    auto* defaultFont = new wxButton(fontsBox->GetStaticBox(), kDefaultFontId, wxS("Change default font"));
    defaultFont->Bind(wxEVT_BUTTON, [](wxCommandEvent&) {
        // The general font belongs to the application: its own command changes it.
        if (auto* frame = dynamic_cast<CMainFrame*>(wxTheApp->GetTopWindow())) frame->ExecuteCommand(tessra::cmd::kDefaultFont);
    });
    fontsBox->Add(defaultFont, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 6);

    // wxRB_GROUP starts the group and the next button joins it by lacking the flag, so they must
    // be created in this order to exclude each other.
    m_classic = new wxRadioButton(this, kClassicId, wxS("Move unknown entries one level to the left (Tessra classic system)"),
                                  wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_leitner = new wxRadioButton(this, kLeitnerId, wxS("Move unknown entries to leftmost column (Leitner flashcard system )"));

    auto* all = new wxBoxSizer(wxVERTICAL);
    all->Add(namesBox, 0, wxEXPAND | wxALL, 8);
    all->Add(fontsBox, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    all->Add(m_classic, 0, wxLEFT | wxRIGHT | wxBOTTOM, 8);
    all->Add(m_leitner, 0, wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizer(all);
}

// Values set through Values() after this has run do not reach the name fields or radio buttons by
// themselves.
void COptGeneralPage::FirstShow()
{
    for (std::size_t i = 0; i < m_names.size(); ++i) {
        tessra::SetProgramText(*m_names[i], tessra::ModelTextToWx(m_values.names[i]));
    }
    (m_values.leitner ? m_leitner : m_classic)->SetValue(true);
    ShowValues();
}

// Renews the font labels alone. The font handlers call it while names may be typed but not yet
// read, and refilling the name fields here would lose that text.
void COptGeneralPage::ShowValues()
{
    for (std::size_t i = 0; i < m_fontLabels.size(); ++i) {
        const tessra::LogFont& font = m_values.fonts[i];
        m_fontLabels[i]->SetLabel(tessra::FaceNameText(tessra::FontLabel(font), font.charset));
    }
}

// Fonts are not collected here because their handlers have already stored them. No input is
// refused, so the result is always true.
bool COptGeneralPage::ReadControls()
{
    for (std::size_t i = 0; i < m_names.size(); ++i) {
        m_values.names[i] = ControlTextToModel(m_names[i]->GetValue(), m_values.names[i]);
    }
    m_values.leitner = m_leitner->GetValue();
    return true;
}

void COptGeneralPage::OnChooseFont(int attribute)
{
    // A reference into m_values: the assignment below changes the stored font directly, and a
    // cancelled prompt returns before it.
    tessra::LogFont& current = m_values.fonts[static_cast<std::size_t>(attribute)];
    tessra::FontRequest request;
    request.font = current;
    request.minPoints = tessra::kAttributeFontMinPoints;
    request.maxPoints = tessra::kAttributeFontMaxPoints;
    const std::optional<tessra::LogFont> chosen = tessra::Prompter().AskFont(request);
    if (!chosen) return;
    // The choice is not stored as it comes: AttributeFontChoice gets the previous font too and
    // decides the result.
    current = tessra::AttributeFontChoice(*chosen, current);
    ShowValues();
}

void COptGeneralPage::OnResetFont(int attribute)
{
    // Just the height is cleared; face name, charset and the other fields keep their values, so
    // the new label depends on what FontLabel makes of a zero height.
    m_values.fonts[static_cast<std::size_t>(attribute)].height = 0;
    ShowValues();
}

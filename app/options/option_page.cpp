/*
 * Runs the life cycle that the option pages share: a page is filled once, refreshed on each
 * activation and read back on leaving. A field that fails its check is remembered, so that the
 * sheet can focus it again later. The free functions turn control text into model text and build
 * the name fields.
 */
#include "app/options/option_page.h"

#include "app/wx_prompter.h"
#include "base/incoming_text.h"
#include "base/prompter.h"
#include "japanese/wx/model_text.h"
#include "model/option_values.h"

#include <wx/textctrl.h>

COptionPage::COptionPage(wxWindow* book) : wxPanel(book, wxID_ANY) {}

void COptionPage::Activate()
{
    if (!m_shown) {
        m_shown = true;
        FirstShow();
    }
    EachShow();
}

bool COptionPage::Leave()
{
    // The controls of a page that was never shown are still unfilled, so reading them would
    // overwrite the loaded values.
    return !m_shown || ReadControls();
}

std::optional<int> COptionPage::ReadPercentField(wxTextCtrl* field)
{
    constexpr int kLow = 1;
    constexpr int kHigh = 100;
    // Both bounds are allowed: 1 and 100 pass, 0 and 101 are refused.
    const std::optional<int> value = tessra::ReadBoundedInt(field->GetValue().utf8_string(), kLow, kHigh);
    if (!value) {
        tessra::ShowMessage(tessra::BoundedIntMessage(kLow, kHigh), "Tessra!", tessra::PromptIcon::Warning);
        RefuseField(field);
    }
    return value;
}

void COptionPage::RefuseField(wxTextCtrl* field)
{
    m_refusedField = field;
    FocusRefusedField();
}

void COptionPage::FocusRefusedField()
{
    if (m_refusedField == nullptr) return;
    m_refusedField->SetFocus();
    m_refusedField->SelectAll();
}

std::string ControlTextToModel(const wxString& shown, const std::string& held)
{
    if (shown == tessra::ModelTextToWx(held)) return held;
    return tessra::AdmitUtf8(tessra::GeneralCodePage(), shown.utf8_string()).text;
}

wxTextCtrl* MakeNameField(wxWindow* parent, int id)
{
    return new wxTextCtrl(parent, id, wxString(), wxDefaultPosition, wxSize(180, -1), wxTE_READONLY);
}

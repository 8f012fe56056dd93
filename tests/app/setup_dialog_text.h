#pragma once
// What the fields and labels of the dictionary-files setup hold, as the setup tests read them; a
// label that breaks its text into lines is read whole.

#include "controls/wx/wrapping_label.h"
#include "tests/support/modal_script.h"

#include <wx/dialog.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace tessra::test {

inline wxString SetupValue(wxDialog& dialog, int id)
{
    return Control<wxTextCtrl>(&dialog, id)->GetValue();
}

inline wxString SetupLabel(wxDialog& dialog, int id)
{
    if (const auto* wrapping = dynamic_cast<const CWrappingLabel*>(dialog.FindWindow(id))) return wrapping->GetText();
    return Control<wxStaticText>(&dialog, id)->GetLabel();
}

}  // namespace tessra::test

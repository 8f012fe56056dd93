#pragma once
// COptionPage: one page of the options sheet. A page holds its values in members; they go into
// its controls the first time the page becomes the active page and come back when the user leaves
// it or presses OK, so a page never shown gives back what it was given.

#include "japanese/wx/model_text.h"

#include <wx/arrstr.h>
#include <wx/panel.h>
#include <wx/string.h>

#include <array>
#include <optional>
#include <string>

class wxTextCtrl;

class COptionPage : public wxPanel {
public:
    explicit COptionPage(wxWindow* book);

    // The page becomes the active page.
    void Activate();
    // The user leaves the page or presses OK: the controls' values go back into the page. False,
    // after a message and with the focus on the refused field, when a field is not valid.
    bool Leave();
    bool WasShown() const { return m_shown; }
    // Puts the focus back on the field that Leave refused.
    void FocusRefusedField();

protected:
    // The first activation: fill the lists and move the values into the controls.
    virtual void FirstShow() = 0;
    // Every activation, after FirstShow on the first.
    virtual void EachShow() {}
    // Reads the controls back; false when a field is refused (see RefuseField).
    virtual bool ReadControls() = 0;

    // An integer field of 1 to 100: the number, or nothing after the message, with the field focused.
    std::optional<int> ReadPercentField(wxTextCtrl* field);
    // Focuses a field that the user must correct.
    void RefuseField(wxTextCtrl* field);

private:
    bool m_shown = false;
    wxTextCtrl* m_refusedField = nullptr;
};

// Control text back to model text (bytes in the general font's code page; the way there is
// tessra::ModelTextToWx). Keeps `held` when the control still shows it, so that text the user left
// alone keeps its bytes. The control took its text in by the rule of incoming text
// (controls/wx/incoming_text_field.h), so it holds nothing that the code page lacks.
std::string ControlTextToModel(const wxString& shown, const std::string& held);

// The read-only field of an attribute name on the test and learn pages.
wxTextCtrl* MakeNameField(wxWindow* parent, int id);

// The texts of a choice list for a combo.
template <std::size_t N>
wxArrayString ChoiceList(const std::array<const char*, N>& choices)
{
    wxArrayString list;
    for (const char* choice : choices) list.Add(wxString::FromUTF8(choice));
    return list;
}

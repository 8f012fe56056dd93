#pragma once
// The modal one-line text input: a caption, an edit, OK and Cancel. The caller presets the text (and
// the caption) before ShowModal and reads the text after OK; Cancel leaves the text as it was
// preset. The text is held in a code page (the caller's: Shift-JIS unless set), in at most 48
// bytes of it, as a name is stored; text comes into the edit by the program's rule of incoming text
// (controls/wx/incoming_text_field.h): what the code page lacks is left out, and what does not fit
// is cut off.

#include "base/code_page.h"

#include <wx/dialog.h>
#include <wx/string.h>

#include <cstddef>

class wxStaticText;
class wxTextCtrl;

class CInputDialog : public wxDialog {
public:
    enum : int { kEditId = 1005 };
    static constexpr std::size_t kMaxBytes = 48;

    // codePage: the code page in which the caller holds the text.
    explicit CInputDialog(wxWindow* parent, int codePage = tessra::kCodePageShiftJis);

    void SetText(const wxString& text) { m_text = text; }
    const wxString& GetText() const { return m_text; }
    // "Waiting for input..." until it is set.
    void SetCaption(const wxString& caption) { m_caption = caption; }
    const wxString& GetCaption() const { return m_caption; }
    // A line above the edit; none while it is empty.
    void SetPrompt(const wxString& prompt) { m_prompt = prompt; }

    wxTextCtrl* GetEdit() const { return m_edit; }

private:
    void OnInitDialog(wxInitDialogEvent& event);
    void OnShow(wxShowEvent& event);
    void OnOk(wxCommandEvent& event);

    wxString m_text;
    wxString m_caption;
    wxString m_prompt;
    wxStaticText* m_promptLabel = nullptr;
    wxTextCtrl* m_edit = nullptr;
};

#pragma once
// A label whose text may be longer than its room (a reason that names what went wrong): it breaks
// the text into lines at its width, never running on under the controls beside it, and takes the
// height of those lines; the window around lays out again, and grows as far as the lines need.
// When the label is given more room (the window is widened), the text takes fewer lines.

#include <wx/stattext.h>

class CWrappingLabel : public wxStaticText {
public:
    // size: the label's least size (-1: none).
    CWrappingLabel(wxWindow* parent, wxWindowID id, const wxSize& size = wxDefaultSize);

    // The text, whole (the label shows it in lines).
    void SetText(const wxString& text);
    const wxString& GetText() const { return m_text; }

private:
    void OnSize(wxSizeEvent& event);
    // Breaks the text at the label's width and lays the window out for the new height.
    void Rewrap();

    wxString m_text;
    int m_wrappedAt = -1;
};

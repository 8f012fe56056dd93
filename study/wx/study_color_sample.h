#pragma once
// The colour sample of the study windows: a small field in the colour of the entry on show, with
// the entry's test state written on it in black or white, whichever stands out, in the program's
// general Western font (smaller when the text would not fit the field's width). It never takes
// part in the board selection.

#include "model/color_ref.h"

#include <wx/window.h>

class CStudyColorSample : public wxWindow {
public:
    CStudyColorSample(wxWindow* parent, wxWindowID id);

    // The colour and the caption; the sample repaints.
    void SetSample(COLORREF color, const wxString& caption);
    COLORREF GetColor() const { return m_color; }
    // The text colour on the current colour.
    COLORREF GetTextColor() const;
    // The height the field needs for a line of its text: at least the strip's usual height.
    int GetStripHeight() const;
    // The font the caption is written in now: the general Western font, or a smaller one that lets
    // the caption fit the field's width.
    wxFont GetCaptionFont() const;

private:
    void OnPaint(wxPaintEvent& event);
    wxFont GetGeneralFont() const;

    COLORREF m_color = 0xFFFFFF;
};

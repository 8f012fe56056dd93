#pragma once
// The colour sample of the study windows: a small field in the colour of the entry on show, with
// the entry's test state written on it in black or white, whichever stands out. It never takes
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

private:
    void OnPaint(wxPaintEvent& event);

    COLORREF m_color = 0xFFFFFF;
};

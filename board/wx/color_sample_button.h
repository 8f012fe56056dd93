#pragma once
// CColorSampleButton: a small coloured field with a caption (its window label), in which the study
// windows show the colour of the current entry. The caption stands at the top, in black or white,
// whichever reads on the colour. A hatched sample has white diagonals over its colour. Clicks do
// nothing: the sample never joins the board selection.

#include "model/color_ref.h"

#include <wx/window.h>

class CColorSampleButton : public wxWindow {
public:
    CColorSampleButton(wxWindow* parent, wxWindowID id, const wxString& caption, bool hatched,
                       const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize);

    // Stores the colour; the caller repaints.
    void SetColor(COLORREF color) { m_color = color; }
    COLORREF GetColor() const { return m_color; }
    bool IsHatched() const { return m_hatched; }
    // Paints the sample over the client rectangle.
    void PaintSample(wxDC& dc);

private:
    void OnPaint(wxPaintEvent& event);

    COLORREF m_color = 0;
    bool m_hatched;
};

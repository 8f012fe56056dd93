#pragma once
// The edit text model and the painters on a wx device context: measuring characters in a font, and
// drawing characters with inverted cells for a selection. GTK has no raster operations, so a cell
// is inverted by painting it in the text colour and the character in the background colour.

#include "japanese/edit_text_model.h"

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/font.h>

#include <memory>
#include <unordered_map>

// Measures in the font that the device context holds.
class CDcTextMeasure : public IEditTextMeasure {
public:
    explicit CDcTextMeasure(wxDC& dc) : m_dc(dc) {}
    int CharWidth(char16_t ch) override;
    int LineHeight() override;

private:
    wxDC& m_dc;
    std::unordered_map<char16_t, int> m_widths;
};

// Measures in one font, on a private memory context; widths are remembered.
class CFontTextMeasure : public IEditTextMeasure {
public:
    explicit CFontTextMeasure(const wxFont& font);
    int CharWidth(char16_t ch) override;
    int LineHeight() override;

private:
    wxBitmap m_bitmap;
    wxMemoryDC m_dc;
    std::unordered_map<char16_t, int> m_widths;
};

class CDcTextCanvas : public IEditTextCanvas {
public:
    CDcTextCanvas(wxDC& dc, const wxColour& text, const wxColour& background);
    int CharWidth(char16_t ch) override;
    void DrawChar(int x, int y, char16_t ch) override;
    void InvertRect(const tessra::Rect& rect) override;

private:
    wxDC& m_dc;
    wxColour m_text;
    wxColour m_background;
    CDcTextMeasure m_measure;
    // The character drawn last, redrawn inverted when its cell is inverted.
    bool m_hasLast = false;
    int m_lastX = 0;
    int m_lastY = 0;
    char16_t m_lastChar = 0;
};

// One UTF-16 unit as a wxString.
wxString CharText(char16_t ch);

/*
 * Measures and draws single UTF-16 units on a wx device context for the edit text model.
 * CDcTextCanvas passes width questions to its own CDcTextMeasure, and its DrawChar remembers the
 * unit and place that a following InvertRect redraws. Both measures ask the context once per unit
 * and then answer from their map.
 */
#include "japanese/wx/dc_text_canvas.h"

#include <wx/brush.h>
#include <wx/pen.h>

wxString CharText(char16_t ch)
{
    return wxString(static_cast<wchar_t>(ch));
}

int CDcTextMeasure::CharWidth(char16_t ch)
{
    // Widths are stored by unit alone, so the context's font must stay the same while this object
    // is in use.
    const auto it = m_widths.find(ch);
    if (it != m_widths.end()) return it->second;
    const int width = m_dc.GetTextExtent(CharText(ch)).x;
    m_widths.emplace(ch, width);
    return width;
}

int CDcTextMeasure::LineHeight()
{
    return m_dc.GetCharHeight();
}

CFontTextMeasure::CFontTextMeasure(const wxFont& font) : m_bitmap(1, 1)
{
    m_dc.SelectObject(m_bitmap);
    if (font.IsOk()) m_dc.SetFont(font);
}

int CFontTextMeasure::CharWidth(char16_t ch)
{
    const auto it = m_widths.find(ch);
    if (it != m_widths.end()) return it->second;
    const int width = m_dc.GetTextExtent(CharText(ch)).x;
    m_widths.emplace(ch, width);
    return width;
}

int CFontTextMeasure::LineHeight()
{
    return m_dc.GetCharHeight();
}

CDcTextCanvas::CDcTextCanvas(wxDC& dc, const wxColour& text, const wxColour& background)
    : m_dc(dc), m_text(text), m_background(background), m_measure(dc)
{
}

int CDcTextCanvas::CharWidth(char16_t ch)
{
    return m_measure.CharWidth(ch);
}

void CDcTextCanvas::DrawChar(int x, int y, char16_t ch)
{
    m_dc.SetTextForeground(m_text);
    m_dc.DrawText(CharText(ch), x, y);
    m_hasLast = true;
    m_lastX = x;
    m_lastY = y;
    m_lastChar = ch;
}

void CDcTextCanvas::InvertRect(const tessra::Rect& rect)
{
    m_dc.SetPen(*wxTRANSPARENT_PEN);
    m_dc.SetBrush(wxBrush(m_text));
    m_dc.DrawRectangle(rect.left, rect.top, rect.Width(), rect.Height());
    // Only the character's origin is tested: x 10 lies in a rectangle from 10 to 18, not in one
    // from 2 to 10.
    if (m_hasLast && m_lastX >= rect.left && m_lastX < rect.right && m_lastY >= rect.top && m_lastY < rect.bottom) {
        m_dc.SetTextForeground(m_background);
        m_dc.DrawText(CharText(m_lastChar), m_lastX, m_lastY);
        m_dc.SetTextForeground(m_text);
    }
}

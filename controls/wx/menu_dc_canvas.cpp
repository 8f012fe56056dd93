/*
 * Carries out the menu's drawing calls on a device context that the caller owns and must keep
 * alive as long as the canvas. The constructor sets font and background mode once for the text
 * drawing; pen, brush and text colour are set by the calls that need them and left changed.
 */
#include "controls/wx/menu_dc_canvas.h"

#include "controls/menu_text.h"
#include "controls/wx/menu_wx_convert.h"

#include <wx/dcclient.h>
#include <wx/settings.h>

namespace tessra {

wxFont MenuFont()
{
    return wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
}

DcMenuCanvas::DcMenuCanvas(wxDC& dc) : m_dc(dc)
{
    m_dc.SetFont(MenuFont());
    m_dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
}

void DcMenuCanvas::FillRect(const Rect& rect, COLORREF color)
{
    if (rect.IsEmpty()) return;
    // Otherwise wx would outline the rectangle with the current pen.
    m_dc.SetPen(*wxTRANSPARENT_PEN);
    m_dc.SetBrush(wxBrush(ToWxColour(color)));
    m_dc.DrawRectangle(ToWxRect(rect));
}

void DcMenuCanvas::DrawText(const Rect& rect, std::wstring_view text, UINT format, COLORREF color)
{
    const MnemonicText shown = StripMnemonic(text);
    if (shown.text.empty() || rect.IsEmpty()) return;
    const wxString label(shown.text);
    wxCoord width = 0;
    wxCoord height = 0;
    wxCoord descent = 0;
    m_dc.GetTextExtent(label, &width, &height, &descent);
    // Of the format only DT_RIGHT counts: with right 100 and width 30 the text starts at 70. Text
    // that is too wide then loses its start to the clipping.
    const int x = (format & DT_RIGHT) ? rect.right - width : rect.left;
    const int y = rect.top + (rect.Height() - height) / 2;

    wxDCClipper clip(m_dc, ToWxRect(rect));
    m_dc.SetTextForeground(ToWxColour(color));
    m_dc.DrawText(label, x, y);
    if (shown.underline >= 0) {
        wxCoord before = 0;
        wxCoord charWidth = 0;
        wxCoord unused = 0;
        m_dc.GetTextExtent(label.Left(static_cast<size_t>(shown.underline)), &before, &unused);
        m_dc.GetTextExtent(label.Mid(static_cast<size_t>(shown.underline), 1), &charWidth, &unused);
        // One pixel below the baseline: y 13, height 14 and descent 3 give 25.
        const int lineY = y + height - descent + 1;
        FillRect({x + before, lineY, x + before + charWidth, lineY + 1}, color);
    }
}

void DcMenuCanvas::DrawImage(int x, int y, const PixelImage& image)
{
    if (image.IsEmpty()) return;
    m_dc.DrawBitmap(ToWxBitmap(image), x, y, true);
}

void DcMenuCanvas::Ellipse(const Rect& rect, COLORREF color)
{
    m_dc.SetPen(wxPen(ToWxColour(color)));
    m_dc.SetBrush(wxBrush(ToWxColour(color)));
    m_dc.DrawEllipse(ToWxRect(rect));
}

}  // namespace tessra

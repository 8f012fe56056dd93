/*
 * Paints a coloured field with its window label centred on top, line by line. SetColor only stores
 * the colour, and the next paint takes everything else from the window: its client size, its label
 * and the current language support's font. PaintSample accepts a device context from its caller,
 * so it can also draw outside a paint event.
 */
#include "board/wx/color_sample_button.h"

#include "board/wx/board_drawing.h"
#include "japanese/wx/language_support.h"
#include "model/color_mode_grid.h"

#include <wx/dcclient.h>
#include <wx/tokenzr.h>

CColorSampleButton::CColorSampleButton(wxWindow* parent, wxWindowID id, const wxString& caption, bool hatched,
                                       const wxPoint& position, const wxSize& size)
    : m_hatched(hatched)
{
    // Set before Create, so the window starts out with no background erased for it; PaintSample
    // covers the whole client area itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, id, position, size, wxBORDER_NONE, wxS("colorsample"));
    SetLabel(caption);
    Bind(wxEVT_PAINT, &CColorSampleButton::OnPaint, this);
    // Clicks neither select nor press anything.
    Bind(wxEVT_LEFT_DOWN, [](wxMouseEvent&) {});
    Bind(wxEVT_LEFT_DCLICK, [](wxMouseEvent&) {});
}

void CColorSampleButton::PaintSample(wxDC& dc)
{
    const wxSize size = GetClientSize();
    const tessra::Rect client{0, 0, size.x, size.y};
    // Drawn without an outline, as far as one pixel beyond the client area.
    const tessra::Rect area{0, 0, size.x + 1, size.y + 1};
    // A client width of 40 gives an area 41 wide, of which FillWithoutOutline fills the columns 0
    // to 39.
    FillWithoutOutline(dc, area, m_color);
    if (m_hatched) HatchWithoutOutline(dc, area);

    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(ToWxColour(ContrastTextColor(m_color)));
    // Without a usable font the device context keeps the one it has, and the caption is still
    // drawn.
    if (const std::shared_ptr<tessra::Font> font = GetLanguageSupport()->GetGeneralFontAlt(); font && font->IsOk()) {
        dc.SetFont(font->GetWxFont());
    }
    // Centred line by line from the top.
    int y = client.top;
    // Empty tokens are kept, so a blank line in the caption still takes up one line of height.
    wxStringTokenizer lines(GetLabel(), wxS("\n"), wxTOKEN_RET_EMPTY_ALL);
    while (lines.HasMoreTokens()) {
        const wxString line = lines.GetNextToken();
        const int width = dc.GetTextExtent(line).x;
        dc.DrawText(line, client.left + (client.right - client.left - width) / 2, y);
        y += dc.GetCharHeight();
    }
}

void CColorSampleButton::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    PaintSample(dc);
}

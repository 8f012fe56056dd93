/*
 * Puts board colours, rectangles and fonts onto a wx device context with exact pixel coverage.
 * Colours travel as COLORREF and become wxColour only when a brush or a system colour is involved.
 * The fill and line functions reduce their own edge rules to FillExact, which covers a half-open
 * rectangle with no pen. System colours, the hatch brush and the fonts are kept in function-local
 * statics; the fonts are dropped when the language support object changes.
 */
#include "board/wx/board_drawing.h"

#include "japanese/wx/language_support.h"

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/image.h>
#include <wx/pen.h>
#include <wx/settings.h>

#include <algorithm>
#include <map>

// A COLORREF keeps red in the lowest byte and blue in the third, so 0x0000FF becomes wxColour(255,
// 0, 0), pure red, not blue.
wxColour ToWxColour(COLORREF color)
{
    return wxColour(static_cast<unsigned char>(color & 0xFF), static_cast<unsigned char>((color >> 8) & 0xFF),
                    static_cast<unsigned char>((color >> 16) & 0xFF));
}

COLORREF FromWxColour(const wxColour& color)
{
    return static_cast<COLORREF>(color.Red()) | static_cast<COLORREF>(color.Green()) << 8 |
           static_cast<COLORREF>(color.Blue()) << 16;
}

// Right and bottom edges are exclusive on both sides, so rectangles that merely touch do not meet:
// a.right = 10 and b.x = 10 gives false.
bool Intersects(const tessra::Rect& a, const wxRect& b)
{
    return a.left < b.x + b.width && b.x < a.right && a.top < b.y + b.height && b.y < a.bottom;
}

COLORREF Blend(COLORREF from, COLORREF to, double factor)
{
    return BlendColor(&from, &to, factor);
}

namespace {

// The weights add up to 1000, so the result stays within 0 (black) and 255 (white). Pure green
// 0x00FF00 gives 587 * 255 / 1000 = 149.
int Luminance(COLORREF color)
{
    return (299 * static_cast<int>(color & 0xFF) + 587 * static_cast<int>((color >> 8) & 0xFF) +
            114 * static_cast<int>((color >> 16) & 0xFF)) / 1000;
}

}  // namespace

const BoardColors& BoardColors::Get()
{
    static const BoardColors colors = [] {
        BoardColors c;
        c.menu = FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_MENU));
        c.shadow = FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
        // Flat themes give a border colour close to the face; the buttons' bevels, the selected
        // face (halfway to the shadow) and the entry counts need a real shadow to be seen.
        if (Luminance(c.menu) - Luminance(c.shadow) < 64) c.shadow = Blend(c.menu, 0x000000, 0.5);
        c.highlight = FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT));
        c.window = FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
        return c;
    }();
    return colors;
}

namespace {

// Covers [left, right) x [top, bottom). The transparent pen matters: an outline pen would add
// border pixels of its own. An empty or inverted rectangle draws nothing.
void FillExact(wxDC& dc, int left, int top, int right, int bottom, COLORREF color)
{
    if (right <= left || bottom <= top) return;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(ToWxColour(color)));
    dc.DrawRectangle(left, top, right - left, bottom - top);
}

// One white diagonal in every 8 x 8 cell, transparent elsewhere.
const wxBrush& HatchBrush()
{
    // Built once and shared by all hatched boxes. The alpha channel is 255 only where x equals y,
    // so the colour already painted beneath shows through the other 56 pixels of a cell.
    static const wxBrush brush = [] {
        wxImage image(8, 8);
        image.InitAlpha();
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                image.SetRGB(x, y, 255, 255, 255);
                image.SetAlpha(x, y, x == y ? 255 : 0);
            }
        }
        return wxBrush(wxBitmap(image));
    }();
    return brush;
}

}  // namespace

void FillWithoutOutline(wxDC& dc, const tessra::Rect& rect, COLORREF color)
{
    // Leaves out the last column and row: a rectangle from 0 to 10 fills the pixels 0 to 8.
    // Callers that need full coverage pass a rectangle one pixel larger.
    FillExact(dc, rect.left, rect.top, rect.right - 1, rect.bottom - 1, color);
}

void FillOutlined(wxDC& dc, const tessra::Rect& rect, COLORREF color)
{
    if (rect.right <= rect.left || rect.bottom <= rect.top) return;
    FillExact(dc, rect.left, rect.top, rect.right, rect.bottom, 0x000000);
    // Only the inside is painted over, which leaves a black border one pixel wide. At a width or
    // height of 2 or less the inside is empty and the rectangle stays black.
    FillExact(dc, rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1, color);
}

void HatchWithoutOutline(wxDC& dc, const tessra::Rect& rect)
{
    if (rect.right - 1 <= rect.left || rect.bottom - 1 <= rect.top) return;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(HatchBrush());
    dc.DrawRectangle(rect.left, rect.top, rect.right - 1 - rect.left, rect.bottom - 1 - rect.top);
}

void DrawPixelLine(wxDC& dc, int x0, int y0, int x1, int y1, COLORREF color)
{
    // Works in both directions, with the start drawn and the end left out: x0 = 2, x1 = 5 covers 2
    // to 4, while x0 = 5, x1 = 2 covers 3 to 5. Equal ends still give one pixel.
    if (y0 == y1) FillExact(dc, std::min(x0, x1 + 1), y0, std::max(x0 + 1, x1), y0 + 1, color);
    else FillExact(dc, x0, std::min(y0, y1 + 1), x0 + 1, std::max(y0 + 1, y1), color);
}

wxFont BoardFont(int height)
{
    static std::map<int, wxFont> fonts;
    static const CLanguageSupport* madeWith = nullptr;
    const std::shared_ptr<CLanguageSupport> support = GetLanguageSupport();
    // Cached fonts come from the settings of one language support object, so they must all go
    // before a font is looked up for another one.
    if (support.get() != madeWith) {
        fonts.clear();
        madeWith = support.get();
    }
    const auto it = fonts.find(height);
    if (it != fonts.end()) return it->second;
    tessra::Font font;
    support->CreateFontFromSettings(font, height);
    return fonts[height] = font.GetWxFont();
}

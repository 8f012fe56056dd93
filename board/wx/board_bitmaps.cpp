/*
 * Paints both states of one button with the same routine, the pressed one darker and moved a pixel
 * right and down, and stores them by name. A name that already has an image keeps it, so a second
 * call draws nothing. wxWidgets must be running, as the drawing uses its bitmaps and system font.
 */
#include "board/wx/board_bitmaps.h"

#include "controls/wx/named_bitmaps.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/settings.h>

namespace {

constexpr int kWidth = 72;
constexpr int kHeight = 17;

// A flat blue button with a darker border, the caption and a small arrow that points at the menu
// below. The outside is white (transparent); no drawn pixel is pure white.
wxImage DrawMenuButton(bool pressed)
{
    wxBitmap bitmap(kWidth, kHeight, 24);
    {
        // The inner block ends the DC before the conversion, which needs the bitmap released from
        // it.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        const int shift = pressed ? 1 : 0;
        const wxColour face = pressed ? wxColour(38, 74, 140) : wxColour(58, 104, 180);
        dc.SetPen(wxPen(wxColour(20, 40, 90)));
        dc.SetBrush(wxBrush(face));
        // One pixel short each way, so that the pressed face still fits: 1 + 71 = 72.
        dc.DrawRectangle(shift, shift, kWidth - 1, kHeight - 1);
        wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
        font.SetPixelSize(wxSize(0, 11));
        font.SetWeight(wxFONTWEIGHT_BOLD);
        dc.SetFont(font);
        dc.SetTextForeground(wxColour(255, 255, 236));
        const wxSize text = dc.GetTextExtent(wxS("Tessra!"));
        dc.DrawText(wxS("Tessra!"), 6 + shift, (kHeight - text.y) / 2 + shift);
        const int x = kWidth - 15 + shift;
        const int y = kHeight / 2 - 1 + shift;
        const wxPoint arrow[] = {{x, y}, {x + 7, y}, {x + 3, y + 4}};
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(wxColour(255, 255, 236)));
        dc.DrawPolygon(3, arrow);
    }
    wxImage image = bitmap.ConvertToImage();
    // White alone marks the outside, so an alpha channel that came with the conversion is dropped.
    if (image.HasAlpha()) image.ClearAlpha();
    return image;
}

}  // namespace

void RegisterBoardBitmaps()
{
    if (!tessra::HasNamedBitmap("IDB_MENU_UP")) tessra::RegisterNamedBitmap("IDB_MENU_UP", DrawMenuButton(false));
    if (!tessra::HasNamedBitmap("IDB_MENU_DOWN")) tessra::RegisterNamedBitmap("IDB_MENU_DOWN", DrawMenuButton(true));
}

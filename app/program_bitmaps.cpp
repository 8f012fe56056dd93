/*
 * Paints the Tessra picture in memory, back to front so that later shapes cover earlier ones, and
 * converts the program's icon images into wxWidgets icons, singly or as a bundle.
 */
#include "app/program_bitmaps.h"

#include "controls/wx/menu_wx_convert.h"
#include "resources/program_icon.h"

#include <wx/dcmemory.h>
#include <wx/font.h>

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 112;
const wxColour kBorder(70, 96, 140);
const wxColour kField(232, 239, 250);
const wxColour kCardColours[] = {wxColour(200, 60, 60), wxColour(230, 170, 50), wxColour(70, 150, 90)};

}  // namespace

wxBitmap MakeTessraBitmap()
{
    wxBitmap bitmap(kWidth, kHeight, 24);
    wxMemoryDC dc(bitmap);
    dc.SetPen(wxPen(kBorder));
    dc.SetBrush(wxBrush(kField));
    dc.DrawRectangle(0, 0, kWidth, kHeight);

    // Three cards fanned out, each with a coloured band like a stack on the board.
    for (int i = 0; i < 3; ++i) {
        // The cards start at (18,16), (32,24) and (46,32). The last one ends at (92,90), inside
        // the field of 160 by 112.
        const int x = 18 + i * 14;
        const int y = 16 + i * 8;
        dc.SetPen(wxPen(kBorder));
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.DrawRoundedRectangle(x, y, 46, 58, 4);
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(kCardColours[i]));
        // The band is 38 wide, which leaves 4 pixels on either side of the 46 wide card, and ends
        // 6 pixels above its lower edge.
        dc.DrawRectangle(x + 4, y + 38, 38, 14);
    }

    dc.SetTextForeground(kBorder);
    dc.SetFont(wxFontInfo(16).Bold().Family(wxFONTFAMILY_SWISS));
    const wxString name = wxS("Tessra!");
    const wxSize extent = dc.GetTextExtent(name);
    // Placed by its measured size, so the name keeps 12 pixels to the right edge and 10 to the
    // bottom whatever font the system supplies.
    dc.DrawText(name, kWidth - extent.x - 12, kHeight - extent.y - 10);
    // The bitmap must be released from the device context before others use it; this also
    // completes the drawing.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

wxIcon MakeTessraIcon(int size)
{
    wxIcon icon;
    icon.CopyFromBitmap(tessra::ToWxBitmap(tessra::TessraIcon(size)));
    return icon;
}

wxIconBundle MakeTessraIcons()
{
    wxIconBundle icons;
    for (const int size : tessra::res::kIconSizes) icons.AddIcon(MakeTessraIcon(size));
    return icons;
}

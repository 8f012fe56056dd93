#include "dictionary/wx/radical_pictures.h"

#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/image.h>

#include <algorithm>

namespace tessra {

namespace {

// The radicals of the pictures 170 to 175: 丨, 夊, 彑 (the installed face has no 彐), 疒, 禸, 辵.
constexpr wchar_t kPictureCharacters[] = {0x4E28, 0x590A, 0x5F51, 0x7592, 0x79B8, 0x8FB5};

}  // namespace

wxBitmap RadicalPicture(int pictureId, int size, const wxColour& colour)
{
    if (pictureId < kFirstRadicalPicture || pictureId > kLastRadicalPicture) return wxBitmap();
    return CharacterPicture(kPictureCharacters[pictureId - kFirstRadicalPicture], size, colour);
}

wxBitmap CharacterPicture(wchar_t glyph, int size, const wxColour& colour)
{
    if (size < 4) return wxBitmap();
    const wxString character(glyph);

    // Drawn white on black, then the brightness becomes the alpha of the colour.
    wxBitmap canvas(size, size, 24);
    {
        wxMemoryDC dc(canvas);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        wxFont font(wxFontInfo().Family(wxFONTFAMILY_MODERN).FaceName(wxS("IPAGothic")));
        font.SetPixelSize(wxSize(0, size * 9 / 10));
        dc.SetFont(font);
        dc.SetTextForeground(*wxWHITE);
        const wxSize extent = dc.GetTextExtent(character);
        dc.DrawText(character, (size - extent.x) / 2, (size - extent.y) / 2);
        dc.SelectObject(wxNullBitmap);
    }
    wxImage image = canvas.ConvertToImage();
    image.InitAlpha();
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            image.SetAlpha(x, y, std::max({image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)}));
            image.SetRGB(x, y, colour.Red(), colour.Green(), colour.Blue());
        }
    }
    return wxBitmap(image);
}

}  // namespace tessra

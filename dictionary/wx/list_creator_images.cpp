/*
 * Each picture is a Painter, a function that draws on a white device context. Glyph and Shapes
 * make painters for a centred character and for line drawings, and Paint runs one on a bitmap and
 * turns near-white pixels transparent. The toolbar registration joins the painted pictures into
 * one strip, while the row images and the icon come straight from Paint. The strip's pictures and
 * the toolbar's buttons are matched by order alone, so the two lists must change together.
 */
#include "dictionary/wx/list_creator_images.h"

#include "controls/menu_resources.h"
#include "dictionary/list_creator_commands.h"

#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <functional>
#include <initializer_list>

namespace {

// Glyph centres its text in a square of this size, so its painters fit pictures of 16 pixels. The
// icon is larger and does its own centring.
constexpr int kSize = 16;
constexpr UINT kToolbarId = 163;

using Painter = std::function<void(wxDC&)>;

// The picture a painter draws on white, with white as the transparent colour; ink that covers
// less than a third of a pixel is dropped. An opaque picture keeps every pixel.
wxImage Paint(int size, const wxColour& ink, const Painter& paint, bool opaque = false)
{
    // A bitmap of 24 bits has no alpha channel, so transparency is worked out from the colours
    // afterwards.
    wxBitmap bitmap(size, size, 24);
    {
        // The inner block ends the device context's life, which releases the bitmap before it is
        // converted to an image.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        paint(dc);
    }
    wxImage image = bitmap.ConvertToImage();
    // Gives the image an alpha channel that starts fully opaque; SetAlpha below needs it, and an
    // opaque picture is finished at this point.
    image.InitAlpha();
    if (opaque) return image;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int r = image.GetRed(x, y), g = image.GetGreen(x, y), b = image.GetBlue(x, y);
            // The ink's greatest distance from white in a channel, which stands for full cover.
            // The 1 keeps the division below from dividing by zero when the ink is white.
            const int lightest = std::max({255 - ink.Red(), 255 - ink.Green(), 255 - ink.Blue(), 1});
            // Cover in percent. For grey ink of 112 the full distance is 143: a pixel of 200 gives
            // 55 * 100 / 143 = 38 and stays, while one of 210 gives 31 and goes.
            const int covered = std::max({255 - r, 255 - g, 255 - b}) * 100 / lightest;
            // The sum also keeps darker pixels that miss the limit: with black ink a pixel of 175
            // has 31 percent cover but a sum of 525. Alpha is either 0 or 255, with nothing in
            // between.
            image.SetAlpha(x, y, covered > 33 || (r + g + b) < 600 ? 255 : 0);
        }
    }
    return image;
}

Painter Glyph(const wxString& text, const wxColour& ink, int points = 10, bool bold = true)
{
    // The text and colour are captured by value, so the painter can be stored and run after Glyph
    // has returned.
    return [text, ink, points, bold](wxDC& dc) {
        wxFont font(wxFontInfo(points).FaceName(wxS("IPAGothic")).Bold(bold));
        dc.SetFont(font);
        dc.SetTextForeground(ink);
        // The extent is measured with the font set above, so the font has to come first. A
        // character 12 pixels wide starts at (16 - 12) / 2 = 2.
        const wxSize extent = dc.GetTextExtent(text);
        dc.DrawText(text, (kSize - extent.x) / 2, (kSize - extent.y) / 2);
    };
}

Painter Shapes(const wxColour& ink, std::function<void(wxDC&)> draw)
{
    return [ink, draw](wxDC& dc) {
        dc.SetPen(wxPen(ink));
        // Rectangles are outlines unless the drawing sets a brush of its own, so overlapping
        // shapes show through each other.
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        draw(dc);
    };
}

struct Picture {
    // Must be the main colour the painter uses, because Paint measures a pixel's cover against it.
    wxColour ink;
    Painter paint;
};

// Pictures stand in the order of the toolbar's buttons, one for each, and separators have none.
// Inserting or moving a button without its picture would shift the images of those after it.
std::vector<Picture> ToolbarPictures()
{
    const wxColour blue(32, 64, 200), green(0, 128, 48), navy(0, 0, 128), gold(216, 160, 0), grey(112, 112, 112),
        black(0, 0, 0), red(200, 32, 32);
    return {
        {blue, Glyph(wxS("検"), blue)},                   // Query
        {green, Glyph(wxS("解"), green)},                 // Analyze
        {navy, Glyph(wxS("字"), navy)},                   // Kanji info
        {red, Glyph(wxS("選"), red)},                     // Select kanji
        {black, Shapes(black, [](wxDC& dc) {              // Add to Textpad: a page and a plus
             dc.DrawRectangle(2, 1, 9, 13);
             for (int y : {4, 7, 10}) dc.DrawLine(4, y, 9, y);
             dc.SetPen(wxPen(wxColour(0, 128, 48), 2));
             dc.DrawLine(12, 8, 12, 15);
             dc.DrawLine(9, 11, 16, 11);
         })},
        {gold, Glyph(wxS("★"), gold, 11, false)},        // common words
        {grey, Glyph(wxS("☆"), grey, 11, false)},        // other words
        {green, Shapes(green, [](wxDC& dc) {              // Add to selected stack: cards and a plus
             dc.DrawRectangle(1, 5, 9, 10);
             dc.DrawRectangle(3, 3, 9, 10);
             dc.SetPen(wxPen(wxColour(0, 128, 48), 2));
             dc.DrawLine(12, 1, 12, 8);
             dc.DrawLine(9, 4, 16, 4);
         })},
        {black, Shapes(black, [](wxDC& dc) {              // Copy: two pages
             dc.DrawRectangle(1, 1, 9, 10);
             // The white fill lets the front page hide the lines of the one behind it. Paint then
             // makes the white transparent.
             dc.SetBrush(*wxWHITE_BRUSH);
             dc.DrawRectangle(6, 5, 9, 10);
         })},
        {black, Shapes(black, [](wxDC& dc) {              // Print: a printer
             dc.DrawRectangle(4, 1, 8, 5);
             dc.DrawRectangle(1, 6, 14, 6);
             dc.DrawRectangle(4, 10, 8, 5);
         })},
        {navy, Shapes(navy, [](wxDC& dc) {                // Auto paste: a clipboard
             dc.DrawRectangle(2, 2, 12, 13);
             dc.SetBrush(wxBrush(wxColour(0, 0, 128)));
             dc.DrawRectangle(5, 1, 6, 3);
             for (int y : {7, 10}) dc.DrawLine(4, y, 12, y);
         })},
        {black, Glyph(wxS("漢"), black)},                 // Show only kanji
        {black, Shapes(black, [](wxDC& dc) {              // Show all attributes: columns
             dc.DrawRectangle(1, 2, 14, 12);
             for (int x : {5, 9}) dc.DrawLine(x, 2, x, 14);
             dc.DrawLine(1, 5, 15, 5);
         })},
        {red, Glyph(wxS("あ"), red)},                     // Hiragana entry mode
        {blue, Glyph(wxS("A"), blue)},                    // Rooma-ji entry mode
        {black, Shapes(black, [](wxDC& dc) {              // Always on top: a pin
             dc.SetBrush(wxBrush(wxColour(200, 32, 32)));
             dc.DrawCircle(8, 5, 4);
             dc.DrawLine(8, 9, 8, 15);
         })},
    };
}

// Copies one 16 x 16 picture into the strip from column left on. Pixels with alpha 0 become the
// strip's transparent value, since their own near-white colour would otherwise show.
void AddToStrip(tessra::PixelImage& strip, int left, const wxImage& image)
{
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const std::uint32_t pixel = image.GetAlpha(x, y) == 0
                                            ? tessra::kTransparentPixel
                                            : tessra::Rgb(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
            strip.Set(left + x, y, pixel);
        }
    }
}

}  // namespace

void RegisterListCreatorToolbar()
{
    // Returns early when both parts are found. If either is missing, both are registered again.
    if (tessra::FindToolbar(kToolbarId) != nullptr && tessra::FindBitmap(kToolbarId) != nullptr) return;
    using namespace listcmd;
    // The zeros part the groups of buttons and take no picture: 16 commands remain for the 16
    // pictures.
    tessra::RegisterToolbar(kToolbarId, tessra::MakeToolbar(kSize, kSize,
                                                            {kQuery, kAnalyze, kKanjiInfo, kSelectKanji, kAddToTextpad, 0,
                                                             kShowCommon, kShowNotCommon, 0, kAddToStack, kCopyMenu,
                                                             kPrintMenu, kAutoPaste, 0, kShowOnlyKanji,
                                                             kShowAllAttributes, 0, kHiraganaMode, kRomajiMode, 0,
                                                             kAlwaysOnTop}));
    const std::vector<Picture> pictures = ToolbarPictures();
    tessra::PixelImage strip(kSize * static_cast<int>(pictures.size()), kSize);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // The picture at index 2 fills the columns from 32 to 47.
        AddToStrip(strip, static_cast<int>(i) * kSize, Paint(kSize, pictures[i].ink, pictures[i].paint));
    }
    tessra::RegisterBitmap(kToolbarId, std::move(strip));
}

wxBitmap ListCreatorRowImage(bool common)
{
    // A common word: a gold star; any other word: a grey dot.
    const wxColour ink = common ? wxColour(216, 160, 0) : wxColour(150, 150, 150);
    const wxImage image = Paint(kSize, ink, common ? Glyph(wxS("★"), ink, 10, false) : Shapes(ink, [ink](wxDC& dc) {
        dc.SetBrush(wxBrush(ink));
        dc.DrawCircle(8, 8, 3);
    }));
    return wxBitmap(image);
}

wxIcon ListCreatorIcon()
{
    const int size = 32;
    const wxColour navy(0, 0, 128);
    // The picture must stay opaque: against navy ink the pale cover has a cover of 35 * 100 / 255
    // = 13 percent and a channel sum of 705, so Paint would make it transparent.
    const wxImage image = Paint(size, navy, [navy](wxDC& dc) {
        // A book with the kanji of "dictionary" on its cover.
        dc.SetPen(wxPen(navy, 2));
        dc.SetBrush(wxBrush(wxColour(220, 230, 255)));
        dc.DrawRectangle(4, 2, 24, 28);
        dc.SetFont(wxFont(wxFontInfo(15).FaceName(wxS("IPAGothic")).Bold()));
        dc.SetTextForeground(navy);
        const wxSize extent = dc.GetTextExtent(wxS("辞"));
        // Centres the character on the cover, which starts at (4, 2) and measures 24 x 28, not on
        // the whole icon.
        dc.DrawText(wxS("辞"), 4 + (24 - extent.x) / 2, 2 + (28 - extent.y) / 2);
    }, true);
    wxIcon icon;
    icon.CopyFromBitmap(wxBitmap(image));
    return icon;
}

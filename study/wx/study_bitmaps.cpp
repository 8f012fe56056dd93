/*
 * Draws the bitmaps of the study windows in code and registers them by name or by toolbar id.
 * Arrow and circle buttons come from shape functions that DrawButton samples pixel by pixel in
 * four states; toolbar images come from character pictures, which ToolbarStrip turns into one
 * strip through ToolbarColour. RegisterStudyBitmaps ties it together and returns early once its
 * work is done, so each window may call it before looking up its toolbar. The order of the
 * pictures in a strip must follow the order of the commands in its toolbar.
 */
#include "study/wx/study_bitmaps.h"

#include "controls/menu_resources.h"
#include "controls/wx/named_bitmaps.h"
#include "study/entry_edit_ids.h"
#include "study/study_strings.h"

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/icon.h>
#include <wx/image.h>

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tessra {
namespace {

// Width and height of the button images. The shape functions use fixed coordinates made for a 32
// pixel box, so this number cannot change alone.
constexpr int kArrowSize = 32;
// The arrow buttons leave this colour transparent (their default transparent colour).
const wxColour kArrowTransparent(0xDE, 0xD6, 0xBD);

using Shape = std::function<bool(int x, int y)>;

// An arrow pointing right, in a 32 x 32 box: a shaft and a head whose apex touches x = 29.
bool RightArrow(int x, int y)
{
    // Shapes are tested at the centre of the pixel, hence the half; this keeps them symmetric
    // about the middle line at 16.
    const double px = x + 0.5;
    const double py = y + 0.5;
    const bool shaft = px >= 3 && px <= 17 && py >= 11 && py <= 21;
    // The half height of the head falls evenly from 13 at px = 15 to 0 at px = 29.5. For x = 22,
    // px is 22.5 and the half height is 7 * 13 / 14.5, about 6.3, which covers the rows 10 to 21.
    // Head and shaft overlap between 15 and 17, so no gap opens between them.
    const bool head = px >= 15 && px <= 29.5 && std::abs(py - 16) <= (29.5 - px) * 13.0 / 14.5;
    return shaft || head;
}

bool Circle(int x, int y)
{
    // The centre lies between the pixels 15 and 16. With radius 12.5 the middle rows reach from x
    // = 4 to x = 27, which leaves room for the shift of the pressed state and for the focus frame.
    const double dx = x + 0.5 - 16;
    const double dy = y + 0.5 - 16;
    return dx * dx + dy * dy <= 12.5 * 12.5;
}

wxColour Scaled(const wxColour& c, double factor)
{
    // Clamps at the top only, so the factor must not be negative. Red 200 times 1.35 gives 270 and
    // becomes 255, while green 50 gives 67.5 and is cut to 67.
    const auto channel = [factor](unsigned char v) {
        const double scaled = v * factor;
        return static_cast<unsigned char>(scaled > 255 ? 255 : scaled);
    };
    return wxColour(channel(c.Red()), channel(c.Green()), channel(c.Blue()));
}

// Focus looks like Up with a dotted frame added; Down is darker and moved by a pixel; Disabled
// ignores the fill colour and is grey.
enum class State { Up, Down, Focus, Disabled };

// Draws the shape filled with a colour that lightens towards the top, outlined a shade darker.
wxImage DrawButton(const Shape& shape, const wxColour& fill, State state)
{
    wxImage image(kArrowSize, kArrowSize);
    // The pressed shape moves one pixel right and down, which makes the button seem to sink.
    const int shift = state == State::Down ? 1 : 0;
    const wxColour base = state == State::Disabled ? wxColour(176, 176, 176) : state == State::Down ? Scaled(fill, 0.8) : fill;
    const wxColour outline = Scaled(base, 0.55);
    // Moves the image point back by the shift before asking the shape. Points beyond the box count
    // as outside, so the neighbour tests below may step over the border, and a shape that touched
    // it would still get its outline there.
    const auto inside = [&](int x, int y) {
        const int sx = x - shift;
        const int sy = y - shift;
        return sx >= 0 && sy >= 0 && sx < kArrowSize && sy < kArrowSize && shape(sx, sy);
    };
    for (int y = 0; y < kArrowSize; ++y) {
        for (int x = 0; x < kArrowSize; ++x) {
            wxColour c = kArrowTransparent;
            if (inside(x, y)) {
                // A pixel belongs to the outline when one of its four direct neighbours lies
                // outside the shape; diagonal neighbours do not count.
                const bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
                // The factor runs from 1.35 in the top row through 1.175 at y = 16 to about 1.01
                // in the last row. The product with 0.35 is formed first, so the division by the
                // size is not an integer one.
                c = edge ? outline : Scaled(base, 1.35 - 0.35 * y / kArrowSize);
            } else if (state == State::Focus && (x == 0 || y == 0 || x == kArrowSize - 1 || y == kArrowSize - 1) &&
                       (x + y) % 2 == 0) {
                // An even x + y takes every second pixel along the border, also around the
                // corners. The branch is reached only outside the shape, so the frame never covers
                // the arrow.
                c = wxColour(64, 64, 64);  // dotted focus frame
            }
            image.SetRGB(x, y, c.Red(), c.Green(), c.Blue());
        }
    }
    return image;
}

void RegisterArrowSet(const std::string& letter, const Shape& shape, const wxColour& fill)
{
    // The last letter of the name gives the state: U up, D down, F focus, X disabled. Letter "R"
    // thus yields IDB_ARR_RU, the name RegisterStudyBitmaps looks for to see whether the sets
    // exist.
    RegisterNamedBitmap("IDB_ARR_" + letter + "U", DrawButton(shape, fill, State::Up));
    RegisterNamedBitmap("IDB_ARR_" + letter + "D", DrawButton(shape, fill, State::Down));
    RegisterNamedBitmap("IDB_ARR_" + letter + "F", DrawButton(shape, fill, State::Focus));
    RegisterNamedBitmap("IDB_ARR_" + letter + "X", DrawButton(shape, fill, State::Disabled));
}

using Picture = std::vector<std::string_view>;

// 'w' is the transparent white of the "?" button; '.' a white that stays.
wxImage HelpImage(bool pressed)
{
    // Must stay 16 rows of 16 characters, because the loop below indexes it without checking
    // lengths.
    const Picture picture = {
        "wwwwwwwwwwwwwwww", "wwwwwbbbbbbwwwww", "wwwbbbbbbbbbbwww", "wwbbbb....bbbbww", "wwbbb..bb..bbbww",
        "wbbbbbbbb..bbbbw", "wbbbbbbb..bbbbbw", "wbbbbbb..bbbbbbw", "wbbbbbb..bbbbbbw", "wbbbbbbbbbbbbbbw",
        "wwbbbbb..bbbbbww", "wwbbbbb..bbbbbww", "wwwbbbbbbbbbbwww", "wwwwwbbbbbbwwwww", "wwwwwwwwwwwwwwww",
        "wwwwwwwwwwwwwwww",
    };
    wxImage image(16, 16);
    const wxColour blue = pressed ? wxColour(20, 50, 150) : wxColour(40, 90, 210);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const char c = picture[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            // The white that stays is 254 and not 255: one step is invisible to the eye but keeps
            // the question mark apart from the pure white that is made transparent.
            const wxColour colour = c == 'b' ? blue : c == '.' ? wxColour(254, 254, 254) : *wxWHITE;
            image.SetRGB(x, y, colour.Red(), colour.Green(), colour.Blue());
        }
    }
    return image;
}

// Maps a picture character to a packed colour. Case matters: 'G' is green and 'g' grey. Here 'w'
// is a white that is drawn, unlike in HelpImage, and '.' or any unknown character becomes
// transparent.
std::uint32_t ToolbarColour(char c)
{
    switch (c) {
    case 'k': return Rgb(0, 0, 0);
    case 'w': return Rgb(255, 255, 255);
    case 'b': return Rgb(32, 64, 224);
    case 'y': return Rgb(255, 224, 64);
    case 'o': return Rgb(176, 128, 32);
    case 'r': return Rgb(200, 32, 32);
    case 'G': return Rgb(0, 144, 48);
    case 'g': return Rgb(128, 128, 128);
    default: return kTransparentPixel;
    }
}

// Each toolbar picture needs at least 15 rows, since ToolbarStrip reads that many without a check.
// This one serves all four toolbars, so a change shows in each of them.
const Picture kInfoPicture = {
    "................", ".....bbbbbb.....", "...bbbbbbbbbb...", "..bbbbbwwbbbbb..", ".bbbbbbwwbbbbbb.",
    ".bbbbbbbbbbbbbb.", ".bbbbbwwwbbbbbb.", ".bbbbbbwwbbbbbb.", ".bbbbbbwwbbbbbb.", "..bbbbbwwbbbbb..",
    "...bbbwwwwbbb...", ".....bbbbbb.....", "......bbb.......", ".......bb.......", "........b.......",
};
// Shared by the test, learn and match toolbars.
const Picture kOptionsPicture = {
    "................", "..kkkkkkkkkkk...", "..kwwwwwwwwwk...", "..kwwGwkkkkwk...", "..kwGGwwwwwwk...",
    "..kGGwwwwwwwk...", "..kwwwwwwwwwk...", "..kwwrwkkkkwk...", "..kwrrwwwwwwk...", "..krrwwwwwwwk...",
    "..kwwwwwwwwwk...", "..kwwwwkkkkwk...", "..kwwwwwwwwwk...", "..kkkkkkkkkkk...", "................",
};
// Used by the test, learn and editor toolbars and also by EntryEditIcon.
const Picture kEditPicture = {
    "................", "...........kk...", "..........kyyk..", ".........kyyyk..", "........kyyyk...",
    ".......kyyyk....", "......kyyyk.....", ".....kyyyk......", "....kyyyk.......", "...kooyk........",
    "...kook.........", "..kkkk..........", "..kk............", "................", "kkkkkkkkkkkkkk..",
};
// The local stack filled at once: a full pile.
const Picture kDirectPicture = {
    "................", "................", "..kkkkkkkkkkkk..", "..kGGGGGGGGGGk..", "..kkkkkkkkkkkk..",
    "..kGGGGGGGGGGk..", "..kkkkkkkkkkkk..", "..kGGGGGGGGGGk..", "..kkkkkkkkkkkk..", "..kGGGGGGGGGGk..",
    "..kkkkkkkkkkkk..", "..kGGGGGGGGGGk..", "..kkkkkkkkkkkk..", "................", "................",
};
// The local stack filled step by step: stairs.
const Picture kGradualPicture = {
    "................", "................", "..........kkkk..", "..........kGGk..", "..........kGGk..",
    "......kkkkkGGk..", "......kGGGGGGk..", "......kGGGGGGk..", "..kkkkkGGGGGGk..", "..kGGGGGGGGGGk..",
    "..kGGGGGGGGGGk..", "..kGGGGGGGGGGk..", "..kkkkkkkkkkkk..", "................", "................",
};
// Index 0 shows the digit 1, index 1 the 2 and index 2 the 3; the match toolbar assigns them in
// this order to its three consider commands.
const Picture kDigitPictures[3] = {
    {"................", ".......bb.......", "......bbb.......", ".....bbbb.......", ".......bb.......",
     ".......bb.......", ".......bb.......", ".......bb.......", ".......bb.......", ".......bb.......",
     ".......bb.......", ".......bb.......", ".....bbbbbb.....", "................", "................"},
    {"................", ".....bbbbb......", "....bb...bb.....", "..........bb....", "..........bb....",
     ".........bb.....", "........bb......", ".......bb.......", "......bb........", ".....bb.........",
     "....bb..........", "....bb..........", "....bbbbbbbb....", "................", "................"},
    {"................", ".....bbbbb......", "....bb...bb.....", "..........bb....", "..........bb....",
     ".........bb.....", ".......bbb......", ".........bb.....", "..........bb....", "..........bb....",
     "....bb...bb.....", ".....bbbbb......", "................", "................", "................"},
};

// The entry editor's toolbar.
const Picture kSavePicture = {
    "................", ".kkkkkkkkkkkkk..", ".kbkwwwwwwwwkbk.", ".kbkwwwwwwwwkbk.", ".kbkwwwwwwwwkbk.",
    ".kbkwwwwwwwwkbk.", ".kbbkkkkkkkkbbk.", ".kbbbbbbbbbbbbk.", ".kbbkkkkkkkbbbk.", ".kbbkggkwwkbbbk.",
    ".kbbkggkwwkbbbk.", ".kbbkggkwwkbbbk.", "..kkkkkkkkkkkkk.", "................", "................",
};
const Picture kInsertPicture = {
    "................", "..kkkkkkkk......", "..kwwwwwwkk.....", "..kwwwwwwkwk....", "..kwwwwwwkkkk...",
    "..kwwwwwwwwwk...", "..kwwwwwGGwwk...", "..kwwwwwGGwwk...", "..kwwwGGGGGGk...", "..kwwwGGGGGGk...",
    "..kwwwwwGGwwk...", "..kwwwwwGGwwk...", "..kkkkkkkkkkk...", "................", "................",
};
const Picture kRemovePicture = {
    "................", "................", "..rr.......rr...", "..rrr.....rrr...", "...rrr...rrr....",
    "....rrr.rrr.....", ".....rrrrr......", "......rrr.......", ".....rrrrr......", "....rrr.rrr.....",
    "...rrr...rrr....", "..rrr.....rrr...", "..rr.......rr...", "................", "................",
};
const Picture kDuplicatesPicture = {
    "................", ".kkkkkkk........", ".kwwwwwk........", ".kwkkkwk........", ".kwwwwwk........",
    ".kwkkkwk.kkkkkkk", ".kwwwwwk.kwwwwwk", ".kkkkkkk.kwkkkwk", ".........kwwwwwk", "...bb....kwkkkwk",
    "..bbbbbb.kwwwwwk", "...bb....kkkkkkk", "................", "................", "................",
};
const Picture kSearchPicture = {
    "................", "....kkkk........", "..kk....kk......", "..k.wwww.k......", ".k.wwwwww.k.....",
    ".k.wwwwww.k.....", ".k.wwwwww.k.....", ".k.wwwwww.k.....", "..k.wwww.k......", "..kk....kkk.....",
    "....kkkk.kok....", "..........kok...", "...........kok..", "............kk..", "................",
};
const Picture kDictionaryPicture = {
    "................", "..kkkkkkkkkkk...", ".kbbbbbbbbbbk...", ".kbwwwwwwwwbk...", ".kbwkkkkkkwbk...",
    ".kbwwwwwwwwbk...", ".kbwkkkkwwwbk...", ".kbwwwwwwwwbk...", ".kbwkkkkkkwbk...", ".kbwwwwwwwwbk...",
    ".kbbbbbbbbbbk...", ".kwwwwwwwwwwk...", "..kkkkkkkkkkk...", "................", "................",
};
const Picture kAnalyzePicture = {
    "................", "..kkkkkkkkkkk...", ".kbbbbbbbbbbk...", ".kbwwwwwwwwbk...", ".kbwkkkkkkwbk...",
    ".kbwwwwwwwwbk...", ".kbwkkkwwwwbk...", ".kbwwwwwww.rr...", ".kbwkkkkk.rrrr..", ".kbwwwwwwrrrrrr.",
    ".kbbbbbbbbbrr...", ".kwwwwwwwwwrr...", "..kkkkkkkkkk....", "................", "................",
};
// Stands for the kanji search in the editor toolbar; the kanji info command there takes
// kInfoPicture.
const Picture kKanjiPicture = {
    "................", ".......k........", ".kkkkkkkkkkkkk..", ".k...........k..", ".....kkkkk......",
    ".........k......", "........k.......", ".......k........", ".kkkkkkkkkkkkk..", ".......k........",
    ".......k........", ".......k........", ".....kkk........", "................", "................",
};
const Picture kTextpadPicture = {
    "................", "..kkkkkkkkkk....", "..kwwwwwwwwk....", "..kwkkkkkkwk....", "..kwwwwwwwwk....",
    "..kwkkkkkkwk....", "..kwwwwwwwwk....", "..kwkkkkwwwk..G.", "..kwwwwwwwwk..G.", "..kwkkkkkkwkGGGG",
    "..kwwwwwwwwk..G.", "..kkkkkkkkkk..G.", "................", "................", "................",
};
const Picture kCutPicture = {
    "................", "....k.....k.....", "....k.....k.....", ".....k...k......", ".....k...k......",
    "......k.k.......", ".......k........", "......k.k.......", "....rrk.krr.....", "...r..r.r..r....",
    "...r..r.r..r....", "...r..r.r..r....", "....rr...rr.....", "................", "................",
};
const Picture kCopyPicture = {
    "................", ".kkkkkkk........", ".kwwwwwk........", ".kwkkkwk........", ".kwwwwkkkkkkk...",
    ".kwkkkkwwwwwkk..", ".kwwwwkwkkkwkwk.", ".kkkkkkwwwwwkkkk", "......kwkkkkkwk.", "......kwwwwwwwk.",
    "......kwkkkkkwk.", "......kwwwwwwwk.", "......kkkkkkkkk.", "................", "................",
};
const Picture kPastePicture = {
    "................", ".....kkkk.......", "..kkkkyykkkk....", "..koookkooook...", "..kooooooooook..",
    "..koookkkkkkkkk.", "..koookwwwwwwwk.", "..koookwkkkkkwk.", "..koookwwwwwwwk.", "..koookwkkkkkwk.",
    "..koookwwwwwwwk.", "..kkkkkwwwwwwwk.", "......kkkkkkkkk.", "................", "................",
};
const Picture kKanaPicture = {
    "................", ".....b..........", "..bbbbbbbb......", ".....b..........", ".....b..........",
    "....bbbbbb......", "...b.b....b.....", "..b..b.....b....", "..b.b......b....", "..b.b......b....",
    "...b......b.....", "....bbbbbb......", "................", "................", "................",
};
const Picture kRomajiPicture = {
    "................", "......bb........", ".....bbbb.......", ".....b..b.......", "....bb..bb......",
    "....b....b......", "...bb....bb.....", "...bbbbbbbb.....", "..bb......bb....", "..b........b....",
    ".bb........bb...", ".bb........bb...", "................", "................", "................",
};

// Toolbar images side by side, 16 x 15 each.
PixelImage ToolbarStrip(const std::vector<const Picture*>& pictures)
{
    // Three pictures make a strip of 48 x 15. The frame cuts it up again by image number times
    // image width, so each picture must begin at a multiple of 16.
    PixelImage strip(16 * static_cast<int>(pictures.size()), 15);
    int left = 0;
    for (const Picture* picture : pictures) {
        for (int y = 0; y < 15; ++y) {
            const std::string_view row = (*picture)[static_cast<std::size_t>(y)];
            // The limit of 16 keeps a row that is too long from running into the next picture; a
            // row that is too short just ends early.
            for (int x = 0; x < 16 && x < static_cast<int>(row.size()); ++x) {
                strip.Set(left + x, y, ToolbarColour(row[static_cast<std::size_t>(x)]));
            }
        }
        left += 16;
    }
    return strip;
}

}  // namespace

// Turns the edit picture of the toolbars into a window icon. The picture is 16 x 15 but the icon
// is square, so the icon's last row has no source and is made transparent.
wxIcon EntryEditIcon()
{
    const PixelImage image = ToolbarStrip({&kEditPicture});
    wxImage icon(16, 16);
    // The alpha channel has to exist before SetAlpha may write to it.
    icon.InitAlpha();
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Row 15 lies below the one-picture strip and must not be read from it.
            const std::uint32_t pixel = y < image.height ? image.At(x, y) : kTransparentPixel;
            // The packed colour holds red in the lowest byte, then green, then blue.
            icon.SetRGB(x, y, pixel & 0xFF, (pixel >> 8) & 0xFF, (pixel >> 16) & 0xFF);
            // Transparency is all or nothing: the marker pixel gets alpha 0, any other colour 255.
            icon.SetAlpha(x, y, pixel == kTransparentPixel ? 0 : 255);
        }
    }
    wxIcon result;
    result.CopyFromBitmap(wxBitmap(icon));
    return result;
}

void RegisterStudyBitmaps()
{
    // One arrow name stands for all the named bitmaps, while the four toolbars are looked up one
    // by one. If any of these is missing, everything below is registered again.
    if (HasNamedBitmap("IDB_ARR_RU") && FindToolbar(kTestToolbar) != nullptr && FindToolbar(kLearnToolbar) != nullptr &&
        FindToolbar(kMatchToolbar) != nullptr && FindToolbar(editor::kToolbar) != nullptr)
        return;

    RegisterArrowSet("R", RightArrow, wxColour(40, 150, 70));
    // Mirrors the right arrow: column x asks for column 31 - x, so the tip, drawn up to x = 28,
    // lands at x = 3 and points left.
    RegisterArrowSet("L", [](int x, int y) { return RightArrow(kArrowSize - 1 - x, y); }, wxColour(200, 50, 50));
    // Turns the right arrow by a quarter: row y asks for column 31 - y, so the tip comes to row 3
    // and points up. The shading is applied after the turn and still lightens towards the top.
    RegisterArrowSet("U", [](int x, int y) { return RightArrow(kArrowSize - 1 - y, x); }, wxColour(220, 160, 30));
    RegisterArrowSet("C", Circle, wxColour(70, 190, 80));
    RegisterNamedBitmap("IDB_BTN_HLPUP", HelpImage(false));
    RegisterNamedBitmap("IDB_BTN_HLPDN", HelpImage(true));

    // Toolbar and strip are registered under the same id, because the frame looks both up with its
    // one toolbar id. A 0 is a separator and has no picture, so these four items need three
    // pictures.
    RegisterToolbar(kTestToolbar, MakeToolbar(16, 15, {kTestQuickInfo, kTestOptions, 0, kTestEditEntry}));
    RegisterBitmap(kTestToolbar, ToolbarStrip({&kInfoPicture, &kOptionsPicture, &kEditPicture}));
    RegisterToolbar(kLearnToolbar, MakeToolbar(16, 15,
                                               {kLearnQuickInfo, kLearnOptions, 0, kLearnInitDirectly,
                                                kLearnInitGradually, 0, kLearnEditEntry}));
    RegisterBitmap(kLearnToolbar, ToolbarStrip({&kInfoPicture, &kOptionsPicture, &kDirectPicture,
                                                &kGradualPicture, &kEditPicture}));
    // The size 16 x 15 given here must equal the cell size that ToolbarStrip draws, as the frame
    // cuts the images by it.
    RegisterToolbar(kMatchToolbar, MakeToolbar(16, 15,
                                               {kMatchQuickInfo, kMatchOptions, 0, kMatchConsider1,
                                                kMatchConsider2, kMatchConsider3}));
    RegisterBitmap(kMatchToolbar, ToolbarStrip({&kInfoPicture, &kOptionsPicture, &kDigitPictures[0],
                                                &kDigitPictures[1], &kDigitPictures[2]}));

    using namespace editor;
    // Sixteen commands in six groups; the zeros between them become separators.
    RegisterToolbar(kToolbar, MakeToolbar(16, 15,
                                          {kSaveFile, 0, kInsertEntry, kRemoveSelected, kEditCell, 0, kFindDuplicates,
                                           kSearchText, 0, kOpenDictionary, kAnalyze, kKanjiInfo, kSearchKanji,
                                           kAddToTextpad, 0, kCut, kCopy, kPaste, 0, kKanaMode, kRomajiMode}));
    // One picture for each non-zero command above, in the same order, which makes a strip 256
    // pixels wide. A command added, moved or removed there needs the same change here, or the
    // buttons after it show the wrong picture.
    RegisterBitmap(kToolbar, ToolbarStrip({&kSavePicture, &kInsertPicture, &kRemovePicture, &kEditPicture,
                                           &kDuplicatesPicture, &kSearchPicture, &kDictionaryPicture, &kAnalyzePicture,
                                           &kInfoPicture, &kKanjiPicture, &kTextpadPicture, &kCutPicture,
                                           &kCopyPicture, &kPastePicture, &kKanaPicture, &kRomajiPicture}));
}

}  // namespace tessra

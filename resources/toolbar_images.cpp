/*
 * Turns pictures written as rows of letters into the bitmaps of the toolbars. Each public function
 * names its pictures in button order and passes them to Strip, which checks their size, looks up
 * each letter with Colour and sets the pixels side by side in one image. A picture of the wrong
 * size ends the call with an exception. The pictures are global vectors filled while the program
 * starts, so no static object of another source file should ask for a bitmap during its own
 * construction.
 */
#include "resources/toolbar_images.h"

#include <initializer_list>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace tessra {
namespace {

using Picture = std::vector<std::string_view>;  // one text row per pixel row

// Upper and lower case are different colours: g is grey and G is green.
std::uint32_t Colour(char c)
{
    switch (c) {
    case 'k': return Rgb(0, 0, 0);
    case 'w': return Rgb(255, 255, 255);
    case 'g': return Rgb(128, 128, 128);
    case 'l': return Rgb(192, 192, 192);
    case 'y': return Rgb(255, 224, 64);
    case 'o': return Rgb(176, 128, 32);
    case 'b': return Rgb(32, 64, 224);
    case 'n': return Rgb(0, 0, 128);
    case 'r': return Rgb(200, 32, 32);
    case 'G': return Rgb(0, 144, 48);
    // The dot has no case of its own, and neither has any letter not listed: both give a
    // transparent pixel without an error, so a new colour needs its case before a picture uses it.
    default: return kTransparentPixel;  // '.'
    }
}

// Images of w x h side by side.
PixelImage Strip(int w, int h, std::initializer_list<Picture> pictures)
{
    // Wide enough for all pictures together: three of 16 pixels give 48.
    PixelImage strip(w * static_cast<int>(pictures.size()), h);
    int left = 0;
    for (const Picture& picture : pictures) {
        // Both size checks stand before the indexing that relies on them, since operator[] of a
        // vector or a string_view does not check its range.
        if (static_cast<int>(picture.size()) != h) throw std::logic_error("toolbar image of the wrong height");
        for (int y = 0; y < h; ++y) {
            const std::string_view row = picture[static_cast<std::size_t>(y)];
            // Tested row by row, so a single character too many or too few in a drawing is enough
            // to throw.
            if (static_cast<int>(row.size()) != w) throw std::logic_error("toolbar image of the wrong width");
            // Each picture is moved right by the width of those before it: column 5 of the third
            // 16-pixel picture lands in column 37.
            for (int x = 0; x < w; ++x) strip.Set(left + x, y, Colour(row[static_cast<std::size_t>(x)]));
        }
        left += w;
    }
    return strip;
}

// A page with a folded corner. From here down to kPaste the pictures are 15 rows high, for the 16
// x 15 toolbars.
const Picture kNew = {
    "................", "..kkkkkkkk......", "..kwwwwwwkk.....", "..kwwwwwwkwk....", "..kwwwwwwkkkk...",
    "..kwwwwwwwwwk...", "..kwwwwwwwwwk...", "..kwwwwwwwwwk...", "..kwwwwwwwwwk...", "..kwwwwwwwwwk...",
    "..kwwwwwwwwwk...", "..kwwwwwwwwwk...", "..kwwwwwwwwwk...", "..kkkkkkkkkkk...", "................",
};
// The front flap, in the darker o, is drawn over the yellow back of the folder.
const Picture kOpen = {
    "................", "................", "................", ".kkkkk..........", "kyyyyyk.........",
    "kyyyyyykkkkkkk..", "kyyyyyyyyyyyyk..", "kyyyyyyyyyyyyk..", "kyykkkkkkkkkkkkk", "kykoooooooooook.",
    "kkoooooooooook..", "kooooooooooook..", "kkkkkkkkkkkkk...", "................", "................",
};
// A floppy disk, with the white label above and the grey shutter below.
const Picture kSave = {
    "................", ".kkkkkkkkkkkkkk.", ".knwwwwwwwwwwnk.", ".knwwwwwwwwwwnk.", ".knwwwwwwwwwwnk.",
    ".knwwwwwwwwwwnk.", ".knnnnnnnnnnnnk.", ".knnnnnnnnnnnnk.", ".knnllllllllnnk.", ".knnlllllkklnnk.",
    ".knnlllllkklnnk.", ".knnlllllkklnnk.", ".kknllllllllnnk.", "..kkkkkkkkkkkkk.", "................",
};

// Three option lines on a page, the first two with a green tick.
const Picture kFileOptions = {
    "................", "..kkkkkkkkkkk...", "..kwwwwwwwwwk...", "..kwwGwkkkkwk...", "..kwGGwwwwwwk...",
    "..kGGwwwwwwwk...", "..kwwwwwwwwwk...", "..kwwGwkkkkwk...", "..kwGGwwwwwwk...", "..kGGwwwwwwwk...",
    "..kwwwwwwwwwk...", "..kwwwwkkkkwk...", "..kwwwwwwwwwk...", "..kkkkkkkkkkk...", "................",
};
// Three overlapping pages, the front one at the lower left.
const Picture kPropagate = {
    "................", ".......kkkkkkkk.", ".......kwwwwwwk.", ".....kkkkkkkkwk.", ".....kwwwwwwkwk.",
    "...kkkkkkkkkkwk.", "...kwwwwwwkwkkk.", ".kkkkkkkkkwkk...", ".kwwwwwwwkwk....", ".kwkkkkkwkkk....",
    ".kwwwwwwwk......", ".kwkkkkkwk......", ".kwwwwwwwk......", ".kkkkkkkkk......", "................",
};
// kMoveDown is this arrow mirrored top to bottom, row for row, so a change here belongs there too:
// row 1 here, counted from 0, is row 13 there.
const Picture kMoveUp = {
    "................", ".......bb.......", "......bbbb......", ".....bbbbbb.....", "....bbbbbbbb....",
    "...bbbbbbbbbb...", "..bbbbbbbbbbbb..", ".....bbbbbb.....", ".....bbbbbb.....", ".....bbbbbb.....",
    ".....bbbbbb.....", ".....bbbbbb.....", ".....bbbbbb.....", "................", "................",
};
const Picture kMoveDown = {
    "................", "................", ".....bbbbbb.....", ".....bbbbbb.....", ".....bbbbbb.....",
    ".....bbbbbb.....", ".....bbbbbb.....", ".....bbbbbb.....", "..bbbbbbbbbbbb..", "...bbbbbbbbbb...",
    "....bbbbbbbb....", ".....bbbbbb.....", "......bbbb......", ".......bb.......", "................",
};
// The boxes in rows 9 to 13, counted from 0, are the same in kRemoveLesson. Only the green plus
// here and the red cross there tell the two buttons apart, so keep those rows alike.
const Picture kNewLesson = {
    "................", "................", "...........GG...", "...........GG...", ".........GGGGGG.",
    ".........GGGGGG.", "...........GG...", "...........GG...", "................", "kkkkkkkkkkkkkkkk",
    "kwwkwwkwwkwwkwwk", "kwwkwwkwwkwwkwwk", "kwwkwwkwwkwwkwwk", "kkkkkkkkkkkkkkkk", "................",
};
const Picture kRemoveLesson = {
    "................", "........rr...rr.", ".........rr.rr..", "..........rrr...", "..........rrr...",
    ".........rr.rr..", "........rr...rr.", "................", "................", "kkkkkkkkkkkkkkkk",
    "kwwkwwkwwkwwkwwk", "kwwkwwkwwkwwkwwk", "kwwkwwkwwkwwkwwk", "kkkkkkkkkkkkkkkk", "................",
};

// A blue question mark on a white card.
const Picture kTest = {
    "................", ".kkkkkkkkkkkkk..", ".kwwwwwwwwwwwk..", ".kwwwwbbbwwwwk..", ".kwwwbbwbbwwwk..",
    ".kwwwwwwbbwwwk..", ".kwwwwwbbwwwwk..", ".kwwwwbbwwwwwk..", ".kwwwwbbwwwwwk..", ".kwwwwwwwwwwwk..",
    ".kwwwwbbwwwwwk..", ".kwwwwwwwwwwwk..", ".kkkkkkkkkkkkk..", "................", "................",
};
const Picture kLearn = {
    "................", "................", "..kkkk...kkkk...", ".kwwwwk.kwwwwk..", "kwggggwkwggggwk.",
    "kwwwwwwkwwwwwwk.", "kwggggwkwggggwk.", "kwwwwwwkwwwwwwk.", "kwggggwkwggggwk.", "kwwwwwwkwwwwwwk.",
    "kwkkkkwkwkkkkwk.", "kkk..kkkkk..kkk.", "......kkk.......", "................", "................",
};
// Two pairs of cards, each joined by a line in the colour of the marks on its cards: red above,
// blue below.
const Picture kMatch = {
    "................", ".kkkkk....kkkkk.", ".kwwwk....kwwwk.", ".kwrwkrrrrkwrwk.", ".kwwwk....kwwwk.",
    ".kkkkk....kkkkk.", "................", "................", ".kkkkk....kkkkk.", ".kwwwk....kwwwk.",
    ".kwbwkbbbbkwbwk.", ".kwwwk....kwwwk.", ".kkkkk....kkkkk.", "................", "................",
};
const Picture kEdit = {
    "................", "............kk..", "...........krrk.", "..........kyykk.", ".........kyyyk..",
    "........kyyyk...", ".......kyyyk....", "......kyyyk.....", ".....kyyyk......", "....kyyyk.......",
    "...kwwyk........", "...kwwk.........", "...kkk..........", "................", "................",
};
// The lower half mirrors the upper one, row r matching row 15 - r, and the ink reaches the bottom
// row, so no blank line is left there.
const Picture kShuffle = {
    "................", ".........bbbbb..", "bb..........bb..", "..b........b.b..", "...b......b..b..",
    "....b....b......", ".....b..b.......", "......bb........", "......bb........", ".....b..b.......",
    "....b....b......", "...b......b..b..", "..b........b.b..", "bb..........bb..", ".........bbbbb..",
};
// Rows 10 to 12, the tray, are shared with kExport. The arrow makes the difference: blue and
// pointing into the tray here, green and pointing away from it there.
const Picture kImport = {
    "................", "......bb........", "......bb........", "......bb........", "......bb........",
    "...bbbbbbbb.....", "....bbbbbb......", ".....bbbb.......", "......bb........", "................",
    "k............k..", "k............k..", "kkkkkkkkkkkkkk..", "................", "................",
};
const Picture kExport = {
    "................", "......GG........", ".....GGGG.......", "....GGGGGG......", "...GGGGGGGG.....",
    "......GG........", "......GG........", "......GG........", "......GG........", "................",
    "k............k..", "k............k..", "kkkkkkkkkkkkkk..", "................", "................",
};
// Cut, copy and paste serve toolbars of two heights. They must stay 15 rows high, because the
// Textpad's strip takes them through Taller, which adds the sixteenth row.
const Picture kCut = {
    "................", "...k.....k......", "...k.....k......", "...kk...kk......", "....k...k.......",
    "....kk.kk.......", ".....kkk........", "......k.........", ".....nkn........", "....n...n.......",
    "..nnn...nnn.....", ".n..n...n..n....", ".n..n...n..n....", "..nn.....nn.....", "................",
};
const Picture kCopy = {
    "................", "kkkkkkkk........", "kwwwwwwk........", "kwggggwk........", "kwwwwkkkkkkkk...",
    "kwgggkwwwwwwk...", "kwwwwkwggggwk...", "kwgggkwwwwwwk...", "kwwwwkwggggwk...", "kkkkkkwwwwwwk...",
    ".....kwggggwk...", ".....kwwwwwwk...", ".....kkkkkkkk...", "................", "................",
};
const Picture kPaste = {
    "................", "......kkk.......", "..ooookllkooo...", "..okkkkkkkkko...", "..okwwwwwwwko...",
    "..okwggggwwko...", "..okwwwwwwwko...", "..okwggggwwko...", "..okwwwwwwwko...", "..okwgggwwwko...",
    "..okwwwwwwwko...", "..okkkkkkkkko...", "..ooooooooooo...", "................", "................",
};

// From here on the pictures have 16 rows, for the 16 x 16 toolbars, and Strip would refuse them in
// a 15-row strip. This one is also the picture of the Textpad's query button, so a change shows on
// both toolbars.
const Picture kDictionary = {
    "................", "...kkkkkkkkkk...", "..krrkwwwwwwwk..", "..krrkwwwwwwwk..", "..krrkwkkkkwwk..",
    "..krrkwwwwwwwk..", "..krrkwkkkwwwk..", "..krrkwwwwwwwk..", "..krrkwwwwwwwk..", "..krrkwwwwwwwk..",
    "..krrkwwwwwwwk..", "..krrkwwwwwwwk..", "..krrkkkkkkkkk..", "..krrrrrrrrrrk..", "...kkkkkkkkkkk..",
    "................",
};
// Shared as well: the JpnTools toolbar and the Textpad's both show it.
const Picture kSelectKanji = {
    "................", ".kkkkkkkkkkkkk..", ".kwwwwwwwwwwwk..", ".kwwwwwkwwwwwk..", ".kwwwwwkwwwwwk..",
    ".kwkkkkkkkkkwk..", ".kwwwwkkkwwwwk..", ".kwwwkwkwkwwwk..", ".kwwkwwkwwkwwk..", ".kwkwwwkwwwkwk..",
    ".kwwwwwkwwwwwk..", ".kwwwwwkwwwwwk..", ".kwwwwwwwwwwwk..", ".kkkkkkkkkkkkk..", "................",
    "................",
};
const Picture kTextpad = {
    "................", "..k.k.k.k.k.....", ".kkkkkkkkkkkk...", ".kwwwwwwwwwwk...", ".kwggggggggwk...",
    ".kwwwwwwwwwwk...", ".kwggggggggwk...", ".kwwwwwwwwwwk...", ".kwgggggwwwwk...", ".kwwwwwwwwwwk...",
    ".kwggggggggwk...", ".kwwwwwwwwwwk...", ".kwgggwwwwwwk...", ".kwwwwwwwwwwk...", ".kkkkkkkkkkkk...",
    "................",
};


const Picture kAnalyze = {
    "................", "...kkkk.........", "..kwwwwk........", ".kwwbbwwk.......", ".kwbwwwwk.......",
    ".kwbwwwwk.......", ".kwwwwwwk.......", "..kwwwwk........", "...kkkkoo.......", "........ooo.....",
    ".........ooo....", "..........ooo...", "...........oo...", "................", "................",
    "................",
};
// The letter i is left white in a blue disc.
const Picture kKanjiInfo = {
    "................", ".....bbbbbb.....", "...bbbbbbbbbb...", "..bbbbbwwbbbbb..", "..bbbbbwwbbbbb..",
    ".bbbbbbbbbbbbbb.", ".bbbbbwwwbbbbbb.", ".bbbbbbwwbbbbbb.", ".bbbbbbwwbbbbbb.", ".bbbbbbwwbbbbbb.",
    "..bbbbbwwbbbbb..", "..bbbbwwwwbbbb..", "...bbbbbbbbbb...", ".....bbbbbb.....", "................",
    "................",
};
// Reads from left to right: a Latin letter, a green arrow, a character.
const Picture kConvertToKanji = {
    "................", "................", "..........kkkkk.", ".kkk......kwkwk.", "....k.....kkkkk.",
    ".kkkk...G.kwkwk.", "k...k...GGkkkkk.", ".kkkk.GGGGG.k...", "........GG.kkkk.", "........G..k..k.",
    "...........kkkk.", "...........k..k.", "...........kkkk.", "................", "................",
    "................",
};
// The notepad is two columns narrower and two rows shorter than kTextpad, which leaves room for
// the green plus over its lower right corner.
const Picture kAddToTextpad = {
    "................", "..k.k.k.k.......", ".kkkkkkkkkk.....", ".kwwwwwwwwk.....", ".kwggggggwk.....",
    ".kwwwwwwwwk.....", ".kwggggggwk.....", ".kwwwwwwwwkGG...", ".kwgggggwwkGG...", ".kwwwwwwwGGGGGG.",
    ".kwggggggGGGGGG.", ".kwwwwwwwwkGG...", ".kkkkkkkkkkGG...", "................", "................",
    "................",
};
// Red here and blue in kRomajiMode, so the two entry modes differ in colour as well as in letter.
const Picture kKanaMode = {
    "................", "......r.........", "..rrrrrrrrr.....", "......r.........", ".....rrrrrr.....",
    "....r.r....r....", "...r..r.....r...", "..r..r......r...", "..r.r.......r...", "..rr.......r....",
    "...r.....rr.....", "....rrrrr.......", "................", "................", "................",
    "................",
};
const Picture kRomajiMode = {
    "................", "......bbb.......", "......bbb.......", ".....bb.bb......", ".....bb.bb......",
    "....bb...bb.....", "....bb...bb.....", "...bbbbbbbbb....", "...bb.....bb....", "..bb.......bb...",
    "..bb.......bb...", ".bbb.......bbb..", "................", "................", "................",
    "................",
};

// A 15-row picture on a 16-row toolbar: one blank row below it.
Picture Taller(const Picture& picture)
{
    // Works on a copy, so the picture itself keeps its 15 rows for its own toolbar.
    Picture taller = picture;
    // This row has to be 16 characters wide like the others, or Strip throws.
    taller.push_back("................");
    return taller;
}

}  // namespace

PixelImage FilesToolbarBitmap()
{
    return Strip(16, 15, {kNew, kOpen, kSave});
}

// Six pictures give 96 x 15 pixels, in the order of the commands with the gap left out.
PixelImage SelectedFileToolbarBitmap()
{
    return Strip(16, 15, {kFileOptions, kPropagate, kMoveUp, kMoveDown, kNewLesson, kRemoveLesson});
}

// Ten pictures go with the twelve places of the toolbar, since its two gaps take none.
PixelImage SelectedStackToolbarBitmap()
{
    return Strip(16, 15, {kTest, kLearn, kMatch, kEdit, kShuffle, kImport, kExport, kCut, kCopy, kPaste});
}

PixelImage JpnToolbarBitmap()
{
    return Strip(16, 16, {kDictionary, kSelectKanji, kTextpad});
}


PixelImage TextpadToolbarBitmap()
{
    // Eleven pictures give 176 x 16 pixels. Without Taller, the three 15-row pictures would fail
    // the height check.
    return Strip(16, 16, {kDictionary, kAnalyze, kSelectKanji, kKanjiInfo, kConvertToKanji, kAddToTextpad, Taller(kCut),
                          Taller(kCopy), Taller(kPaste), kKanaMode, kRomajiMode});
}

}  // namespace tessra

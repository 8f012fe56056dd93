#pragma once
// The geometry of the study windows' panes: where the attribute fields and the colour sample
// stand, how large a field's font is made, where the arrow buttons form their cross, and how high
// the local-stack list's items are.

#include <array>
#include <functional>
#include <optional>

namespace tessra {

struct PaneRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PaneRect&) const = default;
};

// The height of the button row below a study window's upper pane.
constexpr int kButtonRowHeight = 100;
// The colour sample: a strip of this height along the bottom of the attributes pane.
constexpr int kColorSampleHeight = 20;

// The upper row of a window whose client area is clientHeight high: all but the button row, at
// least 3 pixels.
int UpperRowHeight(int clientHeight);

// The four attribute fields of a pane of cx x cy pixels: h = (cy - 25) / 4 high, one pixel apart,
// one pixel in from the left, top and right.
std::array<PaneRect, 4> AttributeFieldRects(int cx, int cy);
PaneRect ColorSampleRect(int cx, int cy);

// Field size modes: 0 fits the font to the text, 1 to 3 size it for that many lines, 4 and above
// leave it as set.
constexpr int kSizeModeFitText = 0;
constexpr int kSizeModeKeepFont = 4;

// The font height of a field of client height h for size modes 1 to 3: h / mode - 5.
int FontHeightForLines(int mode, int h);
// Size mode 0: starting at h - 5, while the size is above 5 the field takes the size, and when
// its text then needs more than h / size lines the size shrinks to 70 %. Answers the last size
// given to the field; nothing when none was (h - 5 is 5 or less). setSize gives the field a font
// height and answers its line count.
std::optional<int> FitFontToText(int h, const std::function<int(int size)>& setSize);

// The arrow buttons' cross: the centre point of the "more" button in a pane of clientWidth, and the
// left (or top) edge that centres an extent on a point, both with integer division.
struct CrossCentre {
    int x = 0;
    int y = 0;
};
CrossCentre ButtonCrossCentre(int clientWidth, int moreButtonHeight);
int CentredStart(int centre, int extent);

// The item font height of a local-stack list of width x height with count items, each item
// extraItemHeight higher than its font: (height - count x extra) / count, at most 50 and at most
// width - 5, at least 1. Nothing for an empty list.
std::optional<int> ListItemFontHeight(int width, int height, int count, int extraItemHeight);

}  // namespace tessra

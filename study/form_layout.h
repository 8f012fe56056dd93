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
// The colour sample: a strip along the bottom of the attributes pane, this high unless the line of
// its font needs more.
constexpr int kColorSampleHeight = 20;

// The upper row of a window whose client area is clientHeight high: all but the button row, at
// least 3 pixels.
int UpperRowHeight(int clientHeight);

// The four attribute fields of a pane of cx x cy pixels above a colour sample sampleHeight high:
// h = (cy - sampleHeight - 5) / 4 high, one pixel apart, one pixel in from the left, top and right;
// a pane too small for them leaves them 0 pixels high (or wide), never less.
std::array<PaneRect, 4> AttributeFieldRects(int cx, int cy, int sampleHeight = kColorSampleHeight);
PaneRect ColorSampleRect(int cx, int cy, int sampleHeight = kColorSampleHeight);

// The least height of a row of the radio buttons under the local-stack list.
constexpr int kChoiceRowHeight = 20;

// The three radio buttons under the local-stack list of a pane of cx x cy pixels, given the widths
// their labels need and the height of one row (at least kChoiceRowHeight). Each radio takes a third of the
// width (the third one reaching to cx) when every label fits its third; otherwise they stand side
// by side at the widths they need, and a radio that would pass cx begins a new row (one wider than
// the pane keeps its width on a row of its own, and the pane cuts it). The strip
// stands at the bottom of the pane; height is its height, the rows' heights together.
struct ChoiceStrip {
    std::array<PaneRect, 3> buttons;
    int height = 0;
};
ChoiceStrip LayoutChoiceStrip(int cx, int cy, const std::array<int, 3>& widths, int rowHeight);

// Field size modes: 0 fits the font to the text, 1 to 3 size it for that many lines, 4 and above
// leave it as set.
constexpr int kSizeModeFitText = 0;
constexpr int kSizeModeKeepFont = 4;

// The font height of a field of client height h for size modes 1 to 3: h / mode - 5.
int FontHeightForLines(int mode, int h);
// Size mode 0: starting at h - 5, while the size is above 5 the size is tried, and when the text
// needs more than h / size lines at it the size shrinks to 70 %. Answers the last size tried, the
// one the field takes; nothing when none was (h - 5 is 5 or less). lineCountAt answers the lines
// the text takes at a font height in the field's room, without changing the field, so that the
// answer depends on the text and the room alone.
std::optional<int> FitFontToText(int h, const std::function<int(int size)>& lineCountAt);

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

#include "study/form_layout.h"

#include <algorithm>

namespace tessra {

int UpperRowHeight(int clientHeight)
{
    return std::max(clientHeight - kButtonRowHeight, 3);
}

std::array<PaneRect, 4> AttributeFieldRects(int cx, int cy, int sampleHeight)
{
    // A pane too small for the fields gives them no room, never a negative size.
    const int h = std::max((cy - sampleHeight - 5) / 4, 0);
    const int width = std::max(cx - 2, 0);
    std::array<PaneRect, 4> rects;
    for (int i = 0; i < 4; ++i) rects[static_cast<std::size_t>(i)] = PaneRect{1, i * (h + 1) + 1, width, h};
    return rects;
}

PaneRect ColorSampleRect(int cx, int cy, int sampleHeight)
{
    return PaneRect{0, cy - sampleHeight, cx, sampleHeight};
}

ChoiceStrip LayoutChoiceStrip(int cx, int cy, const std::array<int, 3>& widths, int rowHeight)
{
    rowHeight = std::max(rowHeight, kChoiceRowHeight);
    ChoiceStrip strip;
    const int third = cx / 3;
    if (std::all_of(widths.begin(), widths.end(), [third](int width) { return width <= third; })) {
        strip.height = rowHeight;
        for (int i = 0; i < 3; ++i) {
            const int left = i * third;
            strip.buttons[static_cast<std::size_t>(i)] = PaneRect{left, cy - rowHeight, i == 2 ? cx - left : third, rowHeight};
        }
        return strip;
    }
    // Rows from the top of the strip down; the strip's top is known once the rows are counted.
    int row = 0;
    int left = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        // A radio narrower than its label and mark cannot be laid out: one wider than the pane
        // keeps its width, and the pane cuts it.
        const int width = widths[i];
        if (left > 0 && left + width > cx) {
            ++row;
            left = 0;
        }
        strip.buttons[i] = PaneRect{left, row * rowHeight, width, rowHeight};
        left += width;
    }
    strip.height = (row + 1) * rowHeight;
    for (PaneRect& button : strip.buttons) button.y += cy - strip.height;
    return strip;
}

int FontHeightForLines(int mode, int h)
{
    return h / mode - 5;
}

std::optional<int> FitFontToText(int h, const std::function<int(int size)>& lineCountAt)
{
    std::optional<int> last;
    int size = h - 5;
    while (size > 5) {
        const int lines = lineCountAt(size);
        last = size;
        if (lines <= h / size) break;
        size = static_cast<int>(size * 0.7);
    }
    return last;
}

CrossCentre ButtonCrossCentre(int clientWidth, int moreButtonHeight)
{
    return CrossCentre{clientWidth / 2, static_cast<int>(1.7 * moreButtonHeight)};
}

int CentredStart(int centre, int extent)
{
    return centre - extent / 2;
}

std::optional<int> ListItemFontHeight(int width, int height, int count, int extraItemHeight)
{
    if (count <= 0) return std::nullopt;
    int fontHeight = (height - count * extraItemHeight) / count;
    fontHeight = std::min(fontHeight, 50);
    fontHeight = std::min(fontHeight, width - 5);
    // A list too small for its items still gets a font of one pixel, never the default size that
    // a height of 0 would give.
    return std::max(fontHeight, 1);
}

}  // namespace tessra

#include "study/form_layout.h"

#include <algorithm>

namespace tessra {

int UpperRowHeight(int clientHeight)
{
    return std::max(clientHeight - kButtonRowHeight, 3);
}

std::array<PaneRect, 4> AttributeFieldRects(int cx, int cy)
{
    const int h = (cy - 25) / 4;
    std::array<PaneRect, 4> rects;
    for (int i = 0; i < 4; ++i) rects[static_cast<std::size_t>(i)] = PaneRect{1, i * (h + 1) + 1, cx - 2, h};
    return rects;
}

PaneRect ColorSampleRect(int cx, int cy)
{
    return PaneRect{0, cy - kColorSampleHeight, cx, kColorSampleHeight};
}

int FontHeightForLines(int mode, int h)
{
    return h / mode - 5;
}

std::optional<int> FitFontToText(int h, const std::function<int(int size)>& setSize)
{
    std::optional<int> last;
    int size = h - 5;
    while (size > 5) {
        const int lines = setSize(size);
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

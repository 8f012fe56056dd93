/*
 * Draws three overlapping cards at any pixel size from integer percentages, back to front, by
 * filling rectangles that are clipped to the image.
 */
#include "resources/program_icon.h"

#include <algorithm>

namespace tessra {

namespace {

constexpr COLORREF kBorder = Rgb(70, 96, 140);
constexpr COLORREF kCard = Rgb(255, 255, 255);
constexpr COLORREF kBands[] = {Rgb(200, 60, 60), Rgb(230, 170, 50), Rgb(70, 150, 90)};

// Right and bottom are exclusive. A rectangle that lies partly outside the image is cut off at its
// edge, and one wholly outside draws nothing.
void Fill(PixelImage& image, int left, int top, int right, int bottom, COLORREF colour)
{
    for (int y = std::max(top, 0); y < std::min(bottom, image.height); ++y) {
        for (int x = std::max(left, 0); x < std::min(right, image.width); ++x) image.Set(x, y, colour);
    }
}

}  // namespace

PixelImage TessraIcon(int size)
{
    PixelImage icon(size, size);
    if (size <= 0) return icon;
    const int margin = std::max(1, size / 16);
    const int inner = size - 2 * margin;
    const int line = std::max(1, size / 24);
    // The percentages are chosen so that the last card ends at the far margin: 48 + 52 across and
    // 26 + 74 down both make 100.
    const int width = inner * 52 / 100;
    const int height = inner * 74 / 100;
    for (int i = 0; i < 3; ++i) {
        const int left = margin + inner * 24 * i / 100;
        const int top = margin + inner * 13 * i / 100;
        Fill(icon, left, top, left + width, top + height, kBorder);
        Fill(icon, left + line, top + line, left + width - line, top + height - line, kCard);
        const int bandTop = top + height * 60 / 100;
        Fill(icon, left + 2 * line, bandTop, left + width - 2 * line, bandTop + std::max(2, height / 4), kBands[i]);
    }
    return icon;
}

}  // namespace tessra

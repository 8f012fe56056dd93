/*
 * Scans a picture row by row and collects its opaque stretches as rectangles one pixel high.
 */
#include "controls/bitmap_region.h"

#include <algorithm>

namespace tessra {

std::vector<Rect> OpaqueRuns(const PixelImage& image, int width, int height)
{
    std::vector<Rect> runs;
    if (image.IsEmpty()) return runs;
    width = std::min(width, image.width);
    height = std::min(height, image.height);
    const std::uint32_t transparent = image.At(0, 0);
    for (int y = 0; y < height; ++y) {
        int start = 0;
        for (int x = 0; x < width; ++x) {
            if (image.At(x, y) != transparent) continue;
            if (start != x) runs.push_back({start, y, x, y + 1});
            // In a row T O O T O, with T transparent, x 3 closes the run 1 to 3 and moves start to
            // 4; the end of the row then closes 4 to 5.
            start = x + 1;
        }
        if (start < width) runs.push_back({start, y, width, y + 1});
    }
    return runs;
}

}  // namespace tessra

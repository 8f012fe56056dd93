#include "controls/disabled_image.h"

namespace tessra {

bool IsShapePixel(std::uint32_t pixel, const EmbossColors& colors)
{
    // The program's images are drawn for the classic desktop, whose highlight is white: their white
    // is light background also where the desktop's highlight is another light colour (GTK's themes
    // give an off-white), or a white card would emboss as a solid block.
    constexpr std::uint32_t kClassicHighlight = Rgb(255, 255, 255);
    return pixel != kTransparentPixel && pixel != colors.face && pixel != colors.highlight && pixel != kClassicHighlight;
}

PixelImage EmbossDisabledImage(const PixelImage& image, const EmbossColors& colors)
{
    const int w = image.width;
    const int h = image.height;
    auto shape = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && IsShapePixel(image.At(x, y), colors); };

    PixelImage result(w + 1, h + 1);
    for (int y = 0; y <= h; ++y) {
        for (int x = 0; x <= w; ++x) {
            if (x < w && y < h) {
                // The shadow pass, drawn last over the whole image area.
                if (shape(x, y)) result.Set(x, y, colors.shadow);
                else if (shape(x - 1, y - 1)) result.Set(x, y, colors.highlight);
                else result.Set(x, y, colors.background);
            } else if (x >= 1 && y >= 1) {
                // The highlight pass, drawn first one pixel right and down; only its last column
                // and row stay visible.
                result.Set(x, y, shape(x - 1, y - 1) ? colors.highlight : colors.background);
            }
        }
    }
    return result;
}

}  // namespace tessra

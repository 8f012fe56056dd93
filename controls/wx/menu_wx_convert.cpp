/*
 * Turns the menu code's pixel images into wxWidgets images and bitmaps, mapping the one
 * transparent pixel value to zero alpha and making every other pixel opaque.
 */
#include "controls/wx/menu_wx_convert.h"

#include <algorithm>

namespace tessra {

wxImage ToWxImage(const PixelImage& image)
{
    // A width or height of 0 is raised to 1, so an empty source still gives a valid image.
    wxImage result(std::max(1, image.width), std::max(1, image.height));
    result.InitAlpha();
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t pixel = image.At(x, y);
            if (pixel == kTransparentPixel) {
                result.SetRGB(x, y, 0, 0, 0);
                result.SetAlpha(x, y, wxIMAGE_ALPHA_TRANSPARENT);
            } else {
                result.SetRGB(x, y, static_cast<unsigned char>(RedOf(pixel)), static_cast<unsigned char>(GreenOf(pixel)),
                              static_cast<unsigned char>(BlueOf(pixel)));
                result.SetAlpha(x, y, wxIMAGE_ALPHA_OPAQUE);
            }
        }
    }
    return result;
}

wxBitmap ToWxBitmap(const PixelImage& image)
{
    return wxBitmap(ToWxImage(image));
}

}  // namespace tessra

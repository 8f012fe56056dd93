#pragma once
// The embossed look of a disabled menu image, computed on pixels: the image's shape in the shadow
// colour over a highlight-coloured copy one pixel right and down, on the background colour.

#include "controls/pixel_image.h"

namespace tessra {

struct EmbossColors {
    COLORREF face = 0;        // pixels of this colour belong to the background of the image
    COLORREF highlight = 0;   // ... and so do these; the copy beneath is drawn in it
    COLORREF shadow = 0;      // the shape is drawn in it
    COLORREF background = 0;  // everything else
};

// The shape of an image: true where a pixel is neither transparent nor of the face or highlight
// colour, nor white (the highlight the images are drawn for).
bool IsShapePixel(std::uint32_t pixel, const EmbossColors& colors);

// The embossed image, one pixel wider and taller than the image. Its top-right and bottom-left
// corner pixels are transparent (the drawing leaves them alone); every other pixel is opaque.
PixelImage EmbossDisabledImage(const PixelImage& image, const EmbossColors& colors);

}  // namespace tessra

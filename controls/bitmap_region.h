#pragma once
// The shape of a window cut from a picture: the pixels of the picture's top-left colour are
// transparent, every other pixel belongs to the window. The shape is given as the runs of opaque
// pixels, one rectangle per run and row.

#include "controls/menu_types.h"
#include "controls/pixel_image.h"

#include <vector>

namespace tessra {

// The opaque runs of the image's top-left width x height part (limited to the image). Only a pixel
// of exactly the colour at (0, 0) is transparent, wherever it lies, so such pixels inside the
// picture make holes too.
std::vector<Rect> OpaqueRuns(const PixelImage& image, int width, int height);

}  // namespace tessra

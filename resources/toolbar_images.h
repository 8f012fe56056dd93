#pragma once
// The toolbar bitmaps, drawn here as pixel art: one image per button, side by side.

#include "controls/pixel_image.h"

namespace tessra {

PixelImage FilesToolbarBitmap();          // toolbar 128: New, Open, Save (16 x 15)
PixelImage SelectedFileToolbarBitmap();   // toolbar 144: six images (16 x 15)
PixelImage SelectedStackToolbarBitmap();  // toolbar 146: ten images (16 x 15)
PixelImage JpnToolbarBitmap();            // toolbar 165: three images (16 x 16)
PixelImage TextpadToolbarBitmap();        // toolbar 105: eleven images (16 x 16)

}  // namespace tessra

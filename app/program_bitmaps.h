#pragma once
// The program's pictures that are not toolbar images: the Tessra picture (bitmap 156) of the
// About box and the start splash.

#include <wx/bitmap.h>

constexpr int kTessraBitmapId = 156;

// The Tessra picture: a light card-coloured field inside a one-pixel border, three stacked cards
// and the name.
wxBitmap MakeTessraBitmap();

#pragma once
// The program's pictures that are not toolbar images: the Tessra picture (bitmap 156) of the
// About box and the start splash, and the program's icon (icon 128) for its windows and the tray.

#include <wx/bitmap.h>
#include <wx/iconbndl.h>

constexpr int kTessraBitmapId = 156;

// The Tessra picture: a light card-coloured field inside a one-pixel border, three stacked cards
// and the name.
wxBitmap MakeTessraBitmap();

// The program's icon at one size, and at every size for a window.
wxIcon MakeTessraIcon(int size);
wxIconBundle MakeTessraIcons();

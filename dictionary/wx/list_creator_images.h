#pragma once
// The dictionary window's pictures, drawn in code: toolbar 163 (its buttons and its bitmap,
// registered with the other toolbars when they are not there yet), the row images 138 (a common
// word) and 177 (any other word), and icon 148.

#include <wx/bitmap.h>
#include <wx/icon.h>

// Registers toolbar 163 and its bitmap unless they are registered already.
void RegisterListCreatorToolbar();
// Bitmap 138 (common) or 177 (other), 16 x 16, with its mask.
wxBitmap ListCreatorRowImage(bool common);
wxIcon ListCreatorIcon();

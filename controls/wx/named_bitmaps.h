#pragma once
// Bitmaps registered under resource names ("IDB_MENU_UP", "IDB_ARR_LU" ...): the windows that
// load their images by name find them here. Whoever draws a set of images registers it before the
// windows that show them are made.

#include <wx/image.h>

#include <string>

namespace tessra {

void RegisterNamedBitmap(const std::string& name, const wxImage& image);
// The registered image, or an invalid image when no bitmap has the name.
wxImage FindNamedBitmap(const std::string& name);
bool HasNamedBitmap(const std::string& name);
// Forgets every registered bitmap.
void ClearNamedBitmaps();

}  // namespace tessra

/*
 * Keeps one table from name to image for the whole process, shared by all the functions here and
 * made on first use.
 */
#include "controls/wx/named_bitmaps.h"

#include <map>

namespace tessra {

namespace {

std::map<std::string, wxImage>& Bitmaps()
{
    static std::map<std::string, wxImage> bitmaps;
    return bitmaps;
}

}  // namespace

void RegisterNamedBitmap(const std::string& name, const wxImage& image)
{
    // A second registration under the same name replaces the first.
    Bitmaps()[name] = image;
}

wxImage FindNamedBitmap(const std::string& name)
{
    const auto it = Bitmaps().find(name);
    return it != Bitmaps().end() ? it->second : wxImage();
}

bool HasNamedBitmap(const std::string& name)
{
    return Bitmaps().count(name) != 0;
}

void ClearNamedBitmaps()
{
    Bitmaps().clear();
}

}  // namespace tessra

#pragma once
// Conversions between the menu code's colours, rectangles and pixel images and wxWidgets' own.

#include "base/wx/wx_rect.h"
#include "controls/menu_types.h"
#include "controls/pixel_image.h"

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

namespace tessra {

inline wxColour ToWxColour(COLORREF color)
{
    return wxColour(static_cast<unsigned char>(RedOf(color)), static_cast<unsigned char>(GreenOf(color)),
                    static_cast<unsigned char>(BlueOf(color)));
}

inline COLORREF FromWxColour(const wxColour& color)
{
    return Rgb(color.Red(), color.Green(), color.Blue());
}

// An image with an alpha channel: transparent pixels become fully transparent.
wxImage ToWxImage(const PixelImage& image);
wxBitmap ToWxBitmap(const PixelImage& image);

}  // namespace tessra

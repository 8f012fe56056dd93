#pragma once
// Rectangles between the program's own form and wxWidgets'.

#include "base/rect.h"

#include <wx/gdicmn.h>

namespace tessra {

inline wxRect ToWxRect(const Rect& rect)
{
    return wxRect(rect.left, rect.top, rect.Width(), rect.Height());
}

inline Rect FromWxRect(const wxRect& rect)
{
    return {rect.x, rect.y, rect.x + rect.width, rect.y + rect.height};
}

}  // namespace tessra

#pragma once
// Where a grid's hover tip stands: under the pointer, or over it when it does not fit below, and
// always inside the screen's area; and how long a shown tip stays while the pointer moves.

#include "base/rect.h"

namespace tessra {

// From the pointer down to the top of a tip below it (the arrow stays in sight), and from the
// bottom of a tip above the pointer up to the pointer.
constexpr int kHoverTipBelow = 20;
constexpr int kHoverTipAbove = 4;
// How far the pointer may stray beyond a shown tip's upper and lower edges before it goes.
constexpr int kHoverTipKeep = 16;

struct HoverTipPlace {
    Rect rect;
    bool above = false;  // the tip stands over the pointer
};

// The place of a tip of the size for the pointer at (x, y): its left edge at x but at most at
// rightLimit (the grid's right edge less its scroll bar), then moved into the area; its top
// kHoverTipBelow under the pointer when it fits there, else its bottom kHoverTipAbove over the
// pointer; when it fits on neither side, on the roomier one, inside the area.
HoverTipPlace PlaceHoverTip(int x, int y, int width, int height, int rightLimit, const Rect& area);

// Whether a shown tip stays with the pointer at (x, y): the point kHoverTipKeep pixels from the
// pointer away from the tip (down for a tip below, up for a tip above) lies within the tip grown
// by kHoverTipKeep above and below, its right edge at most at rightLimit.
bool HoverTipStays(const HoverTipPlace& tip, int x, int y, int rightLimit);

}  // namespace tessra

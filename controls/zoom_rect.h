#pragma once
// The frames of a zoom animation: an outline that moves and grows from one screen rectangle to
// another in equal integer steps. The add-to-stack feedback and the start splash draw these frames.

#include "base/rect.h"

#include <vector>

namespace tessra {

// steps + 1 rectangles, the first one `from`. Each step moves the left and top edges by a
// steps-th of their distance and widens and heightens the rectangle by a steps-th of the size
// difference, every quotient cut toward zero (so the last frame can stop short of `to`). Fewer
// than one step counts as one.
std::vector<Rect> ZoomRectFrames(const Rect& from, const Rect& to, int steps);

}  // namespace tessra

/*
 * Works out the frames of an outline's move by plain integer arithmetic; it draws nothing itself.
 */
#include "controls/zoom_rect.h"

namespace tessra {

std::vector<Rect> ZoomRectFrames(const Rect& from, const Rect& to, int steps)
{
    if (steps < 1) steps = 1;
    // Integer division in C++ cuts toward zero, as the steps must.
    const int dx = (to.left - from.left) / steps;
    const int dy = (to.top - from.top) / steps;
    const int dw = (to.Width() - from.Width()) / steps;
    const int dh = (to.Height() - from.Height()) / steps;
    std::vector<Rect> frames;
    frames.reserve(static_cast<std::size_t>(steps) + 1);
    for (int i = 0; i <= steps; ++i) {
        // The right edge takes both the shift and the growth: width 10 to 25 in 4 steps gives dw
        // 3, so the widths run 10, 13, 16, 19, 22.
        frames.push_back({from.left + i * dx, from.top + i * dy, from.right + i * dx + i * dw,
                          from.bottom + i * dy + i * dh});
    }
    return frames;
}

}  // namespace tessra

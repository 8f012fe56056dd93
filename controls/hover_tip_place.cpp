/*
 * Computes a hover tip's rectangle from the pointer, and later tests the moving pointer against
 * that rectangle; the side chosen at placement decides which way the test looks.
 */
#include "controls/hover_tip_place.h"

#include <algorithm>

namespace tessra {

HoverTipPlace PlaceHoverTip(int x, int y, int width, int height, int rightLimit, const Rect& area)
{
    int left = std::min(x, rightLimit);
    // The outer max comes last, so a tip wider than the area keeps its left edge visible.
    left = std::max(std::min(left, area.right - width), area.left);
    const int roomBelow = area.bottom - (y + kHoverTipBelow);
    const int roomAbove = (y - kHoverTipAbove) - area.top;
    const bool above = height > roomBelow && (height <= roomAbove || roomAbove > roomBelow);
    int top = above ? y - kHoverTipAbove - height : y + kHoverTipBelow;
    top = std::max(std::min(top, area.bottom - height), area.top);
    return {{left, top, left + width, top + height}, above};
}

bool HoverTipStays(const HoverTipPlace& tip, int x, int y, int rightLimit)
{
    const Rect kept{tip.rect.left, tip.rect.top - kHoverTipKeep, std::min(tip.rect.right, rightLimit),
                    tip.rect.bottom + kHoverTipKeep};
    // Pointer at y 100, tip below: its top is 120, the kept area starts at 104, and the point
    // tested is 116.
    return kept.Contains(x, tip.above ? y - kHoverTipKeep : y + kHoverTipKeep);
}

}  // namespace tessra

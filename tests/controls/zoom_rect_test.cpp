#include "controls/zoom_rect.h"

#include <gtest/gtest.h>

namespace {

using tessra::Rect;
using tessra::ZoomRectFrames;

TEST(ZoomRectFrames, EqualRectanglesGiveTheSameOutlineElevenTimes)
{
    const Rect rect{10, 20, 110, 220};
    const std::vector<Rect> frames = ZoomRectFrames(rect, rect, 10);
    ASSERT_EQ(frames.size(), 11u);
    for (const Rect& frame : frames) EXPECT_EQ(frame, rect);
}

TEST(ZoomRectFrames, StepsAreIntegersCutTowardZero)
{
    struct Case {
        Rect from, to;
        int steps;
        Rect second, last;
    };
    const Case cases[] = {
        // Negative distances are cut toward zero too: -25 / 10 is -2, not -3.
        {{0, 0, 10, 10}, {25, -25, 60, 20}, 10, {2, -2, 14, 11}, {20, -20, 50, 20}},
        // Growing from the empty rectangle at the centre, as the splash opens: 399 / 10 is 39.
        {{200, 150, 200, 150}, {0, 0, 399, 301}, 10, {180, 135, 219, 165}, {0, 0, 390, 300}},
        // Shrinking towards a small square in the corner.
        {{100, 100, 300, 200}, {1270, 1014, 1280, 1024}, 10, {217, 191, 398, 282}, {1270, 1010, 1280, 1020}},
        // Fewer than one step counts as one: straight to the target.
        {{0, 0, 10, 10}, {5, 5, 25, 35}, 0, {5, 5, 25, 35}, {5, 5, 25, 35}},
    };
    for (const Case& c : cases) {
        const std::vector<Rect> frames = ZoomRectFrames(c.from, c.to, c.steps);
        ASSERT_EQ(frames.size(), static_cast<std::size_t>(std::max(c.steps, 1)) + 1);
        EXPECT_EQ(frames.front(), c.from);
        EXPECT_EQ(frames[1], c.second);
        EXPECT_EQ(frames.back(), c.last);
    }
}

}  // namespace

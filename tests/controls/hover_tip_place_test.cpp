/*
 * Checks two computations on plain numbers: where a tip goes for a pointer position, and whether
 * it stays once the pointer moves. PlaceHoverTip returns a rectangle together with the side of the
 * pointer it lies on. HoverTipStays takes that pair back, because the strip in which the pointer
 * may still move lies on the side it came from.
 */
#include "controls/hover_tip_place.h"

#include <gtest/gtest.h>

namespace {

using tessra::HoverTipPlace;
using tessra::HoverTipStays;
using tessra::PlaceHoverTip;
using tessra::Rect;

// A screen of 1280 x 1024 and a tip of 300 x 215, the grid's right limit at 900.
TEST(PlaceHoverTip, StaysOnTheScreenAndGoesAboveWhenItDoesNotFitBelow)
{
    const Rect screen{0, 0, 1280, 1024};
    struct Case {
        const char* name;
        int x, y;
        Rect area;
        HoverTipPlace expected;
    };
    // Below, the top is y + 20; above, the bottom is y - 4. So y = 300 gives 320 to 535, and
    // touching the area's bottom edge exactly still fits. The left edge is x, held to the limit of
    // 900 and then moved inside the area, which has the last word: on the second screen 900
    // becomes 1280.
    const Case cases[] = {
        {"room below", 100, 300, screen, {{100, 320, 400, 535}, false}},
        {"just fits below", 100, 1024 - 20 - 215, screen, {{100, 809, 400, 1024}, false}},
        {"one pixel short below: above", 100, 1024 - 20 - 214, screen, {{100, 790 - 4 - 215, 400, 790 - 4}, true}},
        {"at the bottom edge", 500, 1000, screen, {{500, 1000 - 4 - 215, 800, 996}, true}},
        {"past the grid's right limit", 1000, 300, screen, {{900, 320, 1200, 535}, false}},
        {"at the screen's right edge", 880, 300, {0, 0, 1000, 1024}, {{700, 320, 1000, 535}, false}},
        {"a second screen to the right", 1300, 300, {1280, 0, 2560, 1024}, {{1280, 320, 1580, 535}, false}},
        {"fits neither side: the roomier one, inside", 100, 150, {0, 0, 1280, 300}, {{100, 0, 400, 215}, true}},
        {"fits neither side, more room below", 100, 90, {0, 0, 1280, 300}, {{100, 85, 400, 300}, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HoverTipPlace place = PlaceHoverTip(c.x, c.y, 300, 215, 900, c.area);
        EXPECT_EQ(place.rect, c.expected.rect);
        EXPECT_EQ(place.above, c.expected.above);
    }
}

TEST(HoverTipStays, WhileThePointerKeepsNearTheSideItCameFrom)
{
    const HoverTipPlace below{{100, 320, 400, 535}, false};  // pointer at (100, 300)
    const HoverTipPlace above{{100, 81, 400, 296}, true};    // pointer at (100, 300)
    struct Case {
        const HoverTipPlace* tip;
        int x, y;
        bool stays;
    };
    const Case cases[] = {
        // Below: from 32 pixels over the tip's top down to 16 over its bottom, left of the limit.
        {&below, 100, 300, true}, {&below, 150, 288, true}, {&below, 150, 287, false}, {&below, 99, 300, false},
        {&below, 350, 534, true}, {&below, 350, 535, false}, {&below, 369, 300, true}, {&below, 370, 300, false},
        // Above: the same turned over.
        {&above, 100, 300, true}, {&above, 150, 327, true}, {&above, 150, 328, false}, {&above, 150, 81, true},
        {&above, 150, 80, false},
    };
    for (const Case& c : cases) {
        // The ranges are half open: x = 369 stays and 370 does not, although the tip itself
        // reaches to 400. For the tip above, 296 + 32 = 328 is the first y that ends it.
        EXPECT_EQ(HoverTipStays(*c.tip, c.x, c.y, 370), c.stays) << (c.tip->above ? "above " : "below ") << c.x << "," << c.y;
    }
}

}  // namespace

/*
 * Feeds pairs of presses to DoubleClickDetector. A press carries an optional user time and a clock
 * time; the user times decide when both presses have one, otherwise the clock times do. The
 * detector remembers the previous press between calls, so order matters.
 */
#include "controls/double_click.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using tessra::DoubleClickDetector;
using tessra::PressTime;

constexpr int kInterval = 400;

TEST(DoubleClickDetector, TwoPressesMakeADoubleClickWhenTheSecondComesWithinTheInterval)
{
    struct Case {
        const char* name;
        PressTime first, second;
        bool doubleClick;
    };
    // The limit is exclusive: 1400 - 1000 = 400 is too slow. In the wrapping case the unsigned
    // difference 0x40 - 0xFFFFFF00 is 0x140, or 320, which is quick enough.
    const Case cases[] = {
        {"quick by the user's times, handled late", {1000, 0}, {1300, 5000}, true},
        {"slow by the user's times, handled together", {1000, 0}, {1500, 1}, false},
        {"exactly the interval apart", {1000, 0}, {1400, 0}, false},
        {"the user's clock wraps between them", {0xFFFFFF00u, 0}, {0x40, 0}, true},
        {"no press times: quick by the clock", {std::nullopt, 7000}, {std::nullopt, 7100}, true},
        {"no press times: slow by the clock", {std::nullopt, 7000}, {std::nullopt, 7600}, false},
        {"only the first has its time: the clock", {1000, 7000}, {std::nullopt, 7100}, true},
        {"only the second has its time: the clock", {std::nullopt, 7000}, {50000, 7600}, false},
    };
    for (const Case& c : cases) {
        // A new detector for each case, so that no earlier press can pair with its first one.
        DoubleClickDetector clicks;
        EXPECT_FALSE(clicks.Press(c.first, kInterval)) << c.name;
        EXPECT_EQ(clicks.Press(c.second, kInterval), c.doubleClick) << c.name;
    }
}

TEST(DoubleClickDetector, APressAfterADoubleClickOrASlowPressBeginsAPair)
{
    DoubleClickDetector clicks;
    // Three quick presses: one double click, and the third begins the next pair.
    EXPECT_FALSE(clicks.Press({std::nullopt, 0}, kInterval));
    EXPECT_TRUE(clicks.Press({std::nullopt, 100}, kInterval));
    // Only 100 after the last press, yet no double click: a completed pair is forgotten.
    EXPECT_FALSE(clicks.Press({std::nullopt, 200}, kInterval));
    EXPECT_TRUE(clicks.Press({std::nullopt, 300}, kInterval));
    // A slow press, then a quick one after it: the slow one was the first of the pair.
    EXPECT_FALSE(clicks.Press({std::nullopt, 1000}, kInterval));
    EXPECT_TRUE(clicks.Press({std::nullopt, 1100}, kInterval));
}

}  // namespace

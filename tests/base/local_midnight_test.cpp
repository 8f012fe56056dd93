// The remembered local days give the same midnights as the conversion itself, also on the days of
// a clock change and in any order of asking.

#include "base/clock.h"

#include <gtest/gtest.h>

#include <ctime>
#include <limits>

namespace {

tessra::Seconds Direct(tessra::Seconds t)
{
    const std::time_t time = static_cast<std::time_t>(t);
    std::tm local{};
    localtime_r(&time, &local);
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    local.tm_isdst = 0;
    return static_cast<tessra::Seconds>(std::mktime(&local));
}

TEST(LocalMidnight, SameAsTheConversionAcrossClockChanges)
{
    // 2024-03-30 to 2024-04-01 and 2024-10-26 to 2024-10-28 (CET/CEST), hour by hour and back
    // and forth, then a spread of dates over four decades.
    const tessra::Seconds starts[] = {1711753200, 1729893600};
    for (const tessra::Seconds start : starts) {
        for (int round = 0; round < 2; ++round) {
            for (int step = 0; step < 3 * 24 * 4; ++step) {
                const tessra::Seconds t = start + (round == 0 ? step : 3 * 24 * 4 - step) * 900 + 7;
                ASSERT_EQ(tessra::LocalStandardMidnight(t), Direct(t)) << t;
            }
        }
    }
    // Times without a calendar date are answered too, without a fault.
    for (const tessra::Seconds t : {std::numeric_limits<tessra::Seconds>::min(), std::numeric_limits<tessra::Seconds>::max()}) {
        EXPECT_EQ(tessra::LocalStandardMidnight(t), Direct(t));
    }
    for (tessra::Seconds t = 86399; t < 2100000000; t += 7777777) {
        ASSERT_EQ(tessra::LocalStandardMidnight(t), Direct(t)) << t;
        ASSERT_EQ(tessra::LocalStandardMidnight(t - 86399), Direct(t - 86399)) << t;
    }
}

}  // namespace

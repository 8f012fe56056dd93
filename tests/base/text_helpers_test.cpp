#include "base/classic_scan.h"
#include "base/clock.h"
#include "base/windows_text.h"

#include <gtest/gtest.h>

namespace tessra {
namespace {

TEST(WindowsText, LineEndsRoundTripAndKeepHeldCarriageReturns)
{
    EXPECT_EQ(ToWindowsLineEnds("a\nb\n"), "a\r\nb\r\n");
    // A CR LF held in a text reaches the disk as CR CR LF and reads back as CR LF.
    EXPECT_EQ(ToWindowsLineEnds("a\r\nb"), "a\r\r\nb");
    EXPECT_EQ(FromWindowsLineEnds("a\r\r\nb"), "a\r\nb");
    EXPECT_EQ(FromWindowsLineEnds("a\nb\r\nc\r"), "a\nb\nc\r");
}

TEST(ClassicScan, ReadsIntegersLikePercentD)
{
    struct Case {
        const char* text;
        std::optional<std::int64_t> value;
    };
    const Case cases[] = {
        {"42", 42}, {"  -7xyz", -7}, {"+3", 3}, {"\t12\r", 12},
        {"", std::nullopt}, {"abc", std::nullopt}, {"-", std::nullopt}, {"+-1", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ScanInteger(c.text), c.value) << c.text;
}

TEST(Clock, FixedClockIsInstalledAndRemoved)
{
    InstallClock(std::make_shared<FixedClock>(5000000000));  // past 2038
    EXPECT_EQ(Clock().Now(), 5000000000);
    InstallClock(nullptr);
    EXPECT_GT(Clock().Now(), 1700000000);
}

TEST(Clock, LocalMidnightsAreWholeDaysApartAcrossDaylightSaving)
{
    // 2026-03-29 is the spring change in the test zone (CET/CEST).
    const Seconds before = 1774738800 - 12 * 3600;  // 2026-03-28 12:00 local
    const Seconds after = before + 2 * kSecondsPerDay;
    EXPECT_EQ((LocalStandardMidnight(after) - LocalStandardMidnight(before)) % kSecondsPerDay, 0);
    EXPECT_EQ((LocalStandardMidnight(after) - LocalStandardMidnight(before)) / kSecondsPerDay, 2);
}

}  // namespace
}  // namespace tessra

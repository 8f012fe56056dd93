// Entry point of the headless test programs: a fixed local time zone with daylight saving, so that
// day counts across a clock change are tested the same on every machine, and a limit on the time of
// each test (TESSRA_TEST_SECONDS, default 120 s: the slowest test takes a second or two, many times
// that under the sanitizers), so that a test caught in an endless loop fails by its name.

#include "tests/support/test_time_limit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

int main(int argc, char** argv)
{
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    testing::InitGoogleTest(&argc, argv);
    using tessra::test::SecondsFromEnvironment;
    testing::UnitTest::GetInstance()->listeners().Append(
        new tessra::test::TestTimeLimit(std::chrono::seconds(SecondsFromEnvironment("TESSRA_TEST_SECONDS", 120))));
    return RUN_ALL_TESTS();
}

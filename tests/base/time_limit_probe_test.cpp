// A probe of the test programs' own time limit, kept out of the suite (disabled): a test caught in
// an endless loop must end its program within the limit, naming itself. Run it with
//   TESSRA_TEST_SECONDS=3 base_tests --gtest_also_run_disabled_tests --gtest_filter='TimeLimitProbe.*'
// and see it fail after three seconds.

#include <gtest/gtest.h>

namespace {

TEST(TimeLimitProbe, DISABLED_AnEndlessLoopEndsWithinTheLimit)
{
    volatile bool forever = true;
    while (forever) {
    }
}

}  // namespace

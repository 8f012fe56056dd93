// The progress window that comes only when the work outlasts its delay, on a clock the test moves.

#include "base/delayed_progress.h"
#include "base/task_pump.h"
#include "tests/support/recording_progress.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace {

using tessra::DelayedProgress;
using tessra::test::RecordingProgress;
using namespace std::chrono_literals;

class DelayedProgressTest : public testing::Test {
protected:
    std::unique_ptr<DelayedProgress> Make(bool windowComes = true)
    {
        return std::make_unique<DelayedProgress>(
            [this, windowComes]() -> std::unique_ptr<tessra::IProgress> {
                ++made;
                if (!windowComes) return nullptr;
                return std::make_unique<RecordingProgress>(window);
            },
            500ms, [this] { return now; });
    }

    DelayedProgress::Clock::time_point now{};
    RecordingProgress::Record window;
    int made = 0;
};

TEST_F(DelayedProgressTest, WorkWithinTheDelayNeverMakesTheWindowNorLetsEventsRun)
{
    const auto progress = Make();
    progress->CreateModeless(true);
    for (int i = 0; i < 5; ++i) {
        progress->StepIt();
        now += 90ms;
        EXPECT_FALSE(progress->PumpMessages());
    }
    EXPECT_TRUE(progress->IsOpen());
    progress->Close();
    EXPECT_FALSE(progress->IsOpen());
    EXPECT_EQ(made, 0);
    EXPECT_EQ(window.pumps, 0);
}

TEST_F(DelayedProgressTest, LongWorkGetsTheWindowAsSetSoFarAndItsStop)
{
    const auto progress = Make();
    progress->SetMode(tessra::IProgress::kTextMode);
    progress->SetText("Kanji info");
    progress->CreateModeless(true);
    progress->StepIt();
    progress->StepIt();
    now += 499ms;
    EXPECT_FALSE(progress->PumpMessages());
    EXPECT_EQ(progress->GetWindow(), nullptr);

    now += 1ms;
    window.stopAtPump = 2;
    EXPECT_FALSE(progress->PumpMessages());
    ASSERT_NE(progress->GetWindow(), nullptr);
    EXPECT_EQ(window.opened, 1);
    EXPECT_TRUE(window.shown);
    EXPECT_EQ(window.mode, tessra::IProgress::kTextMode);
    EXPECT_EQ(window.caption, "Kanji info");
    EXPECT_EQ(window.pos, 20);
    progress->StepIt();
    EXPECT_EQ(window.pos, 30);

    // Stop in the window ends the work.
    EXPECT_TRUE(progress->PumpMessages());
    EXPECT_FALSE(progress->IsOpen());
    EXPECT_TRUE(progress->PumpMessages());
    EXPECT_EQ(window.pumps, 2);
    EXPECT_EQ(made, 1);
}

TEST_F(DelayedProgressTest, ANewRunWaitsAgainAndCloseRemovesTheWindow)
{
    const auto progress = Make();
    progress->CreateModeless(false);
    now += 600ms;
    EXPECT_FALSE(progress->PumpMessages());
    EXPECT_FALSE(window.shown);  // made hidden, as asked
    progress->Close();
    EXPECT_FALSE(progress->GetWindow()->IsOpen());

    progress->CreateModeless(true);
    EXPECT_EQ(progress->GetWindow(), nullptr);
    now += 100ms;
    EXPECT_FALSE(progress->PumpMessages());
    EXPECT_EQ(made, 1);
}

TEST_F(DelayedProgressTest, WithoutAWindowTheWorkGoesOnUnstopped)
{
    const auto progress = Make(false);
    progress->CreateModeless(true);
    now += 1s;
    EXPECT_FALSE(progress->PumpMessages());
    EXPECT_TRUE(progress->IsOpen());
    EXPECT_EQ(made, 1);
}

// The program asks the running tasks to stop as it ends: from then on the work is told to stop at
// once, before the delay as after it, and no window comes to let events run.
TEST_F(DelayedProgressTest, AskedToStopTheWorkStopsAtOnceWithoutAWindow)
{
    struct Withdraw {
        ~Withdraw() { tessra::WithdrawTaskStop(); }
    } withdraw;
    const auto progress = Make();
    progress->CreateModeless(true);
    EXPECT_FALSE(progress->PumpMessages());
    tessra::RequestTaskStop();
    EXPECT_TRUE(progress->PumpMessages());
    now += 600ms;
    EXPECT_TRUE(progress->PumpMessages());
    EXPECT_EQ(made, 0);
    EXPECT_EQ(window.pumps, 0);

    // Withdrawn (the user kept the program), the next work runs as before.
    tessra::WithdrawTaskStop();
    progress->CreateModeless(true);
    now += 600ms;
    EXPECT_FALSE(progress->PumpMessages());
    EXPECT_EQ(made, 1);
    EXPECT_EQ(window.pumps, 1);
}

}  // namespace

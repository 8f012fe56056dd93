// The hide-window lock: nested locks, locks on two windows, a window hidden before, a window
// object without a window, and a window destroyed while locked.

#include "controls/wx/hide_window_lock.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <memory>

namespace {

// Both panels start out shown, so a hidden one was hidden by a lock or by the test itself. The
// frame deletes them.
class HideWindowLockTest : public ::testing::Test {
protected:
    HideWindowLockTest()
    {
        frame = new wxFrame(nullptr, wxID_ANY, wxS("Locks"));
        first = new wxPanel(frame);
        second = new wxPanel(frame);
        frame->Show();
    }
    ~HideWindowLockTest() override { frame->Destroy(); }

    wxFrame* frame;
    wxPanel* first;
    wxPanel* second;
};

}  // namespace

TEST_F(HideWindowLockTest, NestedLocksShowTheWindowAtTheOutermostEnd)
{
    {
        CHideWindowLock outer(first);
        EXPECT_FALSE(first->IsShown());
        {
            CHideWindowLock inner(first);
            CHideWindowLock other(second);
            // The count starts at 0 with the first lock, so two locks give 1, and -1 means not
            // locked. Each window has its own count.
            EXPECT_EQ(CHideWindowLock::GetNestingCount(first), 1);
            EXPECT_EQ(CHideWindowLock::GetNestingCount(second), 0);
            EXPECT_FALSE(second->IsShown());
        }
        // The inner lock's end only lowers the count; the outer one still hides the panel.
        EXPECT_FALSE(first->IsShown());
        EXPECT_TRUE(second->IsShown());
    }
    EXPECT_TRUE(first->IsShown());
    EXPECT_EQ(CHideWindowLock::GetNestingCount(first), -1);
}

TEST_F(HideWindowLockTest, AWindowHiddenBeforeIsShownAtTheEnd)
{
    first->Hide();
    { CHideWindowLock lock(first); }
    // The lock doesn't restore the earlier state: its end shows the window in any case, so a
    // caller who wants it hidden must hide it afterwards.
    EXPECT_TRUE(first->IsShown());
}

TEST_F(HideWindowLockTest, WithoutAWindowTheLockOnlyCounts)
{
    // Default construction makes no native window, so there is nothing to hide or show.
    wxWindow unmade;
    {
        CHideWindowLock lock(&unmade);
        EXPECT_EQ(CHideWindowLock::GetNestingCount(&unmade), 0);
    }
    EXPECT_EQ(CHideWindowLock::GetNestingCount(&unmade), -1);
    EXPECT_EQ(unmade.GetHandle(), nullptr);
}

TEST_F(HideWindowLockTest, AWindowDestroyedWhileLockedIsNotTouched)
{
    auto* doomed = new wxPanel(frame);
    {
        CHideWindowLock lock(doomed);
        // The lock outlives its window here, and its end must neither show the panel nor leave a
        // count behind for that address.
        delete doomed;
    }
    EXPECT_EQ(CHideWindowLock::GetNestingCount(doomed), -1);
}

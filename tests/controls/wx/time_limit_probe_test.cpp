// A probe of the GUI test programs' watchdog, kept out of the suite (disabled): a test that fails
// while one of GTK's own dialogs waits for an answer must end within its limit, the dialog cancelled,
// and the program go on with the next test. Run it with
//   TESSRA_GUI_TEST_SECONDS=3 xvfb-run -a controls_wx_tests --gtest_also_run_disabled_tests --gtest_filter='TimeLimitProbe.*'
// and see the first test fail after three seconds and the second pass.

#include <gtest/gtest.h>
#include <wx/msgdlg.h>

namespace {

TEST(TimeLimitProbe, DISABLED_AFailureWhileAGtkMessageBoxIsUpEndsWithinTheLimit)
{
    ADD_FAILURE() << "the probe fails on purpose, then waits for an answer that never comes";
    wxMessageDialog box(nullptr, wxS("Nobody answers this question."), wxS("Probe"), wxYES_NO);
    EXPECT_EQ(box.ShowModal(), wxID_CANCEL);
}

TEST(TimeLimitProbe, DISABLED_TheNextTestRuns)
{
    SUCCEED();
}

}  // namespace

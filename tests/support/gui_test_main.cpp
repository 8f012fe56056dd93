// Entry point of the GUI test programs: starts wxWidgets once (under xvfb-run in scripts/test),
// turns GTK's animations off, sends its log to standard error and turns a failed wx assertion into
// a test failure, so that no log window or assertion dialog waits for a click that never comes. A
// watchdog fails a test that runs too long and ends the modal dialogs it left waiting, so that a
// test whose script went wrong fails instead of hanging; a test that does not even let the
// watchdog run (a loop that handles no events) ends the program a minute later, named.

#include "tests/support/gui_input.h"
#include "tests/support/gui_test_app.h"
#include "tests/support/test_time_limit.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/debug.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/timer.h>

#include <cstdio>
#include <cstdlib>

// A plain application object; a test program that needs the program's own defines this function
// without the weak attribute.
__attribute__((weak)) wxApp* CreateTestApp()
{
    return new wxApp;
}

namespace {

void FailTestOnAssert(const wxString& file, int line, const wxString& function, const wxString& condition,
                      const wxString& message)
{
    ADD_FAILURE_AT(file.utf8_str().data(), line)
        << "wxWidgets assertion failed in " << function.utf8_str().data() << ": " << condition.utf8_str().data()
        << " " << message.utf8_str().data();
}

// Every test gets this long (TESSRA_GUI_TEST_SECONDS, default 120 s: the slowest test takes a
// few seconds, many times that under the sanitizers); when it is up, the test fails and every
// modal dialog is cancelled, wx's and GTK's, then again each second until the test ends.
int GuiTestSeconds()
{
    return tessra::test::SecondsFromEnvironment("TESSRA_GUI_TEST_SECONDS", 120);
}

class ModalWatchdog final : public testing::EmptyTestEventListener {
public:
    ModalWatchdog()
    {
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Expire(); });
    }

    void OnTestStart(const testing::TestInfo&) override
    {
        m_expired = false;
        m_timer.StartOnce(m_limitMs);
    }
    void OnTestEnd(const testing::TestInfo&) override { m_timer.Stop(); }

private:
    void Expire()
    {
        if (!m_expired) ADD_FAILURE() << "the test ran longer than " << m_limitMs / 1000 << " s; its modal dialogs are cancelled";
        m_expired = true;
        tessra::test::CancelOpenDialogs();
        m_timer.StartOnce(1000);
    }

    wxTimer m_timer;
    const int m_limitMs = GuiTestSeconds() * 1000;
    bool m_expired = false;
};

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    wxApp::SetInstance(CreateTestApp());
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "wxWidgets could not start: is there a display (DISPLAY)?\n");
        return 1;
    }
    // GTK's animations (the theme's transitions, the fading of the scroll indicators, which GTK also
    // starts on a timer of its own) go on for up to a second after a change and repaint the windows
    // beneath them each step: without them, the program's windows are at rest as soon as they have
    // handled what a test did (Settle), whatever the machine's speed.
    g_object_set(gtk_settings_get_default(), "gtk-enable-animations", FALSE, nullptr);
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxSetAssertHandler(FailTestOnAssert);
    auto* watchdog = new ModalWatchdog;
    testing::UnitTest::GetInstance()->listeners().Append(watchdog);
    testing::UnitTest::GetInstance()->listeners().Append(
        new tessra::test::TestTimeLimit(std::chrono::seconds(GuiTestSeconds() + 60)));
    const int result = RUN_ALL_TESTS();
    delete testing::UnitTest::GetInstance()->listeners().Release(watchdog);
    wxEntryCleanup();
    return result;
}

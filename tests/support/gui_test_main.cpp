// Entry point of the GUI test programs: starts wxWidgets once (under xvfb-run in scripts/test),
// sends its log to standard error and turns a failed wx assertion into a test failure, so that no
// log window or assertion dialog waits for a click that never comes.

#include "tests/support/gui_test_app.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/debug.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>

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

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    wxApp::SetInstance(CreateTestApp());
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "wxWidgets could not start: is there a display (DISPLAY)?\n");
        return 1;
    }
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxSetAssertHandler(FailTestOnAssert);
    const int result = RUN_ALL_TESTS();
    wxEntryCleanup();
    return result;
}

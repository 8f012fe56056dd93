// Entry point of the GUI test programs: starts wxWidgets once (under xvfb-run in scripts/test) and
// sends its log to standard error, so that no log window waits for a click at exit.

#include "tests/support/gui_test_app.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>

// A plain application object; a test program that needs the program's own defines this function
// without the weak attribute.
__attribute__((weak)) wxApp* CreateTestApp()
{
    return new wxApp;
}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    wxApp::SetInstance(CreateTestApp());
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "wxWidgets could not start: is there a display (DISPLAY)?\n");
        return 1;
    }
    delete wxLog::SetActiveTarget(new wxLogStderr);
    const int result = RUN_ALL_TESTS();
    wxEntryCleanup();
    return result;
}

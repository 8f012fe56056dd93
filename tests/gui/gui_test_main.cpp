// Entry point of the GUI test program: starts wxWidgets once (under xvfb-run in scripts/test) and
// sends its log to standard error, so that no log window waits for a click at exit.

#include "app/tessra_app.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // The application object exists from the start; each test decides whether to run its start-up.
    wxApp::SetInstance(new CTessraApp);
    if (!wxEntryStart(argc, argv)) {
        fprintf(stderr, "wxWidgets could not start: is there a display (DISPLAY)?\n");
        return 1;
    }
    delete wxLog::SetActiveTarget(new wxLogStderr);
    const int result = RUN_ALL_TESTS();
    wxEntryCleanup();
    return result;
}

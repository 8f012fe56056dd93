#pragma once
// Screenshots of the whole display (or a part of it) for a human to look at, taken while nothing
// moves: no events run while ImageMagick's import reads the X display, so an animation stays where
// it was. They go to $TESSRA_SCREENSHOT_DIR, else to "screenshots" beside the test program.

#include "tests/support/wait_until.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>

#include <cstdlib>

namespace tessra::test {

inline wxString ScreenshotPath(const wxString& name)
{
    wxString folder;
    if (const char* dir = std::getenv("TESSRA_SCREENSHOT_DIR")) {
        folder = wxString::FromUTF8(dir);
    } else {
        folder = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath() + wxS("/screenshots");
    }
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return folder + wxS("/") + name;
}

// Saves the whole display, or the part of it within the rectangle.
inline void SaveScreen(const wxString& name, const wxRect& area = wxRect())
{
    wxString command = wxS("import -window root ");
    if (!area.IsEmpty()) command += wxString::Format(wxS("-crop %dx%d+%d+%d +repage "), area.width, area.height, area.x, area.y);
    wxArrayString output;
    wxExecute(command + ScreenshotPath(name), output, wxEXEC_SYNC | wxEXEC_NOEVENTS);
}

}  // namespace tessra::test

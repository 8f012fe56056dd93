#pragma once
// Small helpers of the GUI tests that look at the screen: let the event loop run for a while, wait
// for a condition, and save what the display shows (ImageMagick's import reads the X display).
// Screenshots go to $TESSRA_SCREENSHOT_DIR, else to "screenshots" beside the test program.

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <cstdlib>
#include <functional>

namespace tessra::test {

inline void PumpEvents(int milliseconds = 100)
{
    const wxLongLong end = wxGetLocalTimeMillis() + milliseconds;
    do {
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    } while (wxGetLocalTimeMillis() < end);
}

inline bool PumpUntil(const std::function<bool()>& condition, int milliseconds = 3000)
{
    const wxLongLong end = wxGetLocalTimeMillis() + milliseconds;
    while (!condition()) {
        if (wxGetLocalTimeMillis() > end) return false;
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
    return true;
}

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
    // No events meanwhile: what the screen shows stays as it is (an animation would move on).
    wxExecute(command + ScreenshotPath(name), output, wxEXEC_SYNC | wxEXEC_NOEVENTS);
}

}  // namespace tessra::test

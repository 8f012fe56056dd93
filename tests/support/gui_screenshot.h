#pragma once
// Screenshots of GUI tests for a human to look at: what the screen shows of a window (under Xvfb),
// saved as PNG in "screenshots" beside the test program.

#include "tests/support/gui_input.h"
#include "tests/support/wait_until.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <algorithm>

namespace tessra::test {

inline wxString ScreenshotFolder()
{
    const wxFileName exe(wxStandardPaths::Get().GetExecutablePath());
    const wxString folder = exe.GetPath() + wxS("/screenshots");
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return folder;
}

// Paints the window and what it holds anew and returns once the X server shows it: GTK lays out
// and draws its windows in the frames of its frame clock.
inline bool PaintNow(wxWindow& window)
{
    window.Refresh();
    return WaitForFrame(window);
}

// The window's screen area, grown by `margin` pixels on every side (for popups beside it).
inline void SaveScreenshot(wxWindow* window, const wxString& name, int margin = 0)
{
    PaintNow(*window);
    wxRect area = window->GetScreenRect();
    area.Inflate(margin);
    area.Intersect(wxRect(0, 0, 4000, 4000));
    const wxString command = wxString::Format(wxS("import -window root -crop %dx%d+%d+%d +repage %s/%s"), area.width,
                                              area.height, std::max(area.x, 0), std::max(area.y, 0), ScreenshotFolder(), name);
    wxArrayString output;
    wxExecute(command, output, wxEXEC_SYNC | wxEXEC_NODISABLE);
}

// The whole display, or the part of it within the rectangle, taken while nothing moves: no events
// run while import reads the display, so an animation stays where it was.
inline void SaveScreen(const wxString& name, const wxRect& area = wxRect())
{
    wxString command = wxS("import -window root ");
    if (!area.IsEmpty()) command += wxString::Format(wxS("-crop %dx%d+%d+%d +repage "), area.width, area.height, area.x, area.y);
    wxArrayString output;
    wxExecute(command + ScreenshotFolder() + wxS("/") + name, output, wxEXEC_SYNC | wxEXEC_NOEVENTS);
}

}  // namespace tessra::test

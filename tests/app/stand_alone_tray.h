#pragma once
// A notification area for the tests of the tray icon: Xvfb has none, so the tests start Debian's
// stand-alone tray (trayer) on the display.

#include "tests/support/wait_until.h"

#include <wx/arrstr.h>
#include <wx/taskbar.h>
#include <wx/utils.h>

namespace tessra::test {

// Debian's stand-alone notification area at the top right of the display, for the life of the
// object.
class StandAloneTray {
public:
    StandAloneTray()
    {
        m_pid = wxExecute(wxS("trayer --edge top --align right --widthtype request --height 32 --SetDockType false "
                              "--transparent false --tint 0x808080 --expand false"),
                          wxEXEC_ASYNC | wxEXEC_MAKE_GROUP_LEADER);
        m_running = m_pid > 0 && WaitUntil([] { return wxTaskBarIcon::IsAvailable(); }, 5000);
    }
    ~StandAloneTray()
    {
        if (m_pid > 0) wxKill(m_pid, wxSIGTERM, nullptr, wxKILL_CHILDREN);
        WaitUntil([] { return !wxTaskBarIcon::IsAvailable(); }, 3000);
    }
    bool IsRunning() const { return m_running; }

    // The centre of the icon: the tray's panel holds only ours.
    static wxPoint IconCentre()
    {
        wxArrayString ids;
        wxArrayString errors;
        wxExecute(wxS("xdotool search --name ^panel$"), ids, errors, wxEXEC_SYNC | wxEXEC_NOEVENTS);
        if (ids.empty()) return wxDefaultPosition;
        wxArrayString geometry;
        wxExecute(wxS("xdotool getwindowgeometry --shell ") + ids[0], geometry, errors, wxEXEC_SYNC | wxEXEC_NOEVENTS);
        long x = 0, y = 0, width = 0, height = 0;
        for (const wxString& line : geometry) {
            long* field = line.StartsWith(wxS("X=")) ? &x : line.StartsWith(wxS("Y=")) ? &y : line.StartsWith(wxS("WIDTH=")) ? &width
                        : line.StartsWith(wxS("HEIGHT="))                                  ? &height
                                                                                           : nullptr;
            if (field != nullptr) line.AfterFirst('=').ToLong(field);
        }
        return wxPoint(static_cast<int>(x + width / 2), static_cast<int>(y + height / 2));
    }

private:
    long m_pid = 0;
    bool m_running = false;
};

}  // namespace tessra::test

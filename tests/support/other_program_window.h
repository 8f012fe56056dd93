#pragma once
// A window of another program on the display of a GUI test that looks at how the program's windows
// stand among those of other programs: a plain window made through a connection to the X server of
// its own, which the window manager takes for another program's, where the test asks for it.
//
// Links X11 (the display of the program's GDK).

#include "tests/support/window_manager.h"

#include <gdk/gdkx.h>
#include <wx/gdicmn.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <string>

namespace tessra::test {

class OtherProgramWindow {
public:
    // Shows the window at the place and size on the screen and waits until the window manager has
    // it in its care.
    explicit OtherProgramWindow(const wxRect& area)
    {
        m_display = XOpenDisplay(DisplayString(TestXDisplay()));
        if (m_display == nullptr) {
            m_problem = "no connection of its own to the display";
            return;
        }
        const int screen = DefaultScreen(m_display);
        m_window = XCreateSimpleWindow(m_display, RootWindow(m_display, screen), area.x, area.y, area.width, area.height, 0,
                                       BlackPixel(m_display, screen), WhitePixel(m_display, screen));
        XStoreName(m_display, m_window, "Other program");
        XClassHint names{const_cast<char*>("other-program"), const_cast<char*>("OtherProgram")};
        XSetClassHint(m_display, m_window, &names);
        XSizeHints place{};
        place.flags = USPosition | USSize;
        place.x = area.x;
        place.y = area.y;
        place.width = area.width;
        place.height = area.height;
        XSetWMNormalHints(m_display, m_window, &place);
        XMapWindow(m_display, m_window);
        XSync(m_display, False);
        if (!WaitUntil([this] { return IsManaged(); }, 5000)) m_problem = "the window manager did not take the window";
        ScopedWindowManager::Sync();
    }

    ~OtherProgramWindow()
    {
        if (m_display == nullptr) return;
        if (m_window != 0) XDestroyWindow(m_display, m_window);
        XCloseDisplay(m_display);
        Settle();
    }

    OtherProgramWindow(const OtherProgramWindow&) = delete;
    OtherProgramWindow& operator=(const OtherProgramWindow&) = delete;

    // Why the window is not there; empty while it is.
    const std::string& Problem() const { return m_problem; }
    ::Window Id() const { return m_window; }

    // The middle of the window on the screen.
    wxPoint Middle() const
    {
        XWindowAttributes area;
        XGetWindowAttributes(m_display, m_window, &area);
        int x = 0;
        int y = 0;
        ::Window ignored = 0;
        XTranslateCoordinates(m_display, m_window, DefaultRootWindow(m_display), area.width / 2, area.height / 2, &x, &y, &ignored);
        return wxPoint(x, y);
    }

private:
    bool IsManaged() const
    {
        for (const ::Window id : WindowStack()) {
            if (id == m_window) return true;
        }
        return false;
    }

    Display* m_display = nullptr;
    ::Window m_window = 0;
    std::string m_problem;
};

}  // namespace tessra::test

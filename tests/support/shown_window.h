#pragma once
// Windows of GUI tests on the screen: whether a window that the test showed is there to be
// clicked, giving it the keyboard as a user does, and whether the windows that a test closed are
// gone. wx's IsShownOnScreen is true as
// soon as Show returns, also while wx waits for a window manager's answer before it shows a frame.

#include "tests/support/gui_input.h"
#include "tests/support/wait_until.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/window.h>

namespace tessra::test {

// GTK has mapped the window and its top-level window and so asked the X server to show them; once
// the server has the request (Settle), the window is on the screen where no window manager stands
// between.
inline bool IsMapped(const wxWindow& window)
{
    GtkWidget* widget = window.GetHandle();
    if (widget == nullptr || !gtk_widget_get_mapped(widget)) return false;
    GdkWindow* gdkWindow = gtk_widget_get_window(widget);
    return gdkWindow != nullptr && gdk_window_is_viewable(gdkWindow);
}

// Waits until GTK has mapped the window and the X server has the request; false when the time ran
// out first.
inline bool WaitUntilMapped(const wxWindow& window, int milliseconds = 2000)
{
    const bool mapped = WaitUntil([&window] { return IsMapped(window); }, milliseconds);
    Settle();
    return mapped;
}

// Whether the top-level window gets the keys: it has the X server's focus, its own or that of the
// pointer above it.
inline bool HasKeyboard(const wxTopLevelWindow& window)
{
    GtkWidget* widget = window.GetHandle();
    return widget != nullptr && GTK_IS_WINDOW(widget) && gtk_window_has_toplevel_focus(GTK_WINDOW(widget));
}

// Gives the window the keyboard as a user does before typing: a click at the point of the screen
// (a place where a click changes nothing), and the window takes the focus, as a window manager
// gives it on a click. Without a window manager the X server takes a focus request only when it
// is newer than the last change of the focus (one that a window manager made as it quit, say), and
// GTK dates the request with the program's last input: the click makes that the newest.
inline ::testing::AssertionResult ClickForKeyboard(wxTopLevelWindow& window, const wxPoint& screen,
                                                   int milliseconds = 2000)
{
    if (!WaitUntilMapped(window, milliseconds)) return ::testing::AssertionFailure() << "the window is not on the screen";
    wxUIActionSimulator mouse;
    mouse.MouseMove(screen);
    Settle();
    mouse.MouseClick();
    Settle();
    window.Raise();
    if (!WaitUntil([&window] { return HasKeyboard(window); }, milliseconds)) {
        return ::testing::AssertionFailure() << "\"" << window.GetTitle().utf8_string() << "\" did not get the keyboard";
    }
    Settle();
    return ::testing::AssertionSuccess();
}

// No top-level window is left: every one that the test made is closed and deleted.
inline bool NoTopLevelWindowLeft()
{
    return wxTopLevelWindows.empty();
}

}  // namespace tessra::test

#pragma once
// Windows of GUI tests on the screen: whether a window that the test showed is there to be
// clicked, and whether the windows that a test closed are gone. wx's IsShownOnScreen is true as
// soon as Show returns, also while wx waits for a window manager's answer before it shows a frame.

#include "tests/support/gui_input.h"
#include "tests/support/wait_until.h"

#include <gtk/gtk.h>
#include <wx/toplevel.h>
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

// No top-level window is left: every one that the test made is closed and deleted.
inline bool NoTopLevelWindowLeft()
{
    return wxTopLevelWindows.empty();
}

}  // namespace tessra::test

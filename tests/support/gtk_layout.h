#pragma once
// Waiting for GTK's layout in GUI tests. A window made, moved or resized after its frame was shown
// gets its place on the display only at GTK's next layout pass, one frame of the frame's clock
// later: until then a click at the place wx gives for it lands on its parent.

#include "tests/support/gui_input.h"
#include "tests/support/wait_until.h"

#include <gtk/gtk.h>
#include <wx/window.h>

namespace tessra::test {

// Returns once GTK has laid out the top-level window of `window` (every size and place asked for
// before the call) and the X server has the windows where they now stand; false when no layout
// pass came within the time.
inline bool WaitForLayout(wxWindow* window, int milliseconds = 2000)
{
    GtkWidget* top = gtk_widget_get_toplevel(window->GetHandle());
    GdkFrameClock* clock = top != nullptr ? gtk_widget_get_frame_clock(top) : nullptr;
    if (clock == nullptr) return false;
    int frames = 0;
    const auto count = +[](int* counter) { ++*counter; };
    const gulong handler = g_signal_connect_swapped(clock, "after-paint", G_CALLBACK(count), &frames);
    gdk_frame_clock_request_phase(clock, GDK_FRAME_CLOCK_PHASE_LAYOUT);
    const bool laidOut = WaitUntil([&frames] { return frames > 0; }, milliseconds);
    g_signal_handler_disconnect(clock, handler);
    Settle();
    return laidOut;
}

}  // namespace tessra::test

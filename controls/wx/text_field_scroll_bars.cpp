/*
 * Decides from a scrolled window's size and its theme frame whether GTK's scroll bars fit. Every
 * answer rests on the same two measures: the room left inside the frame, and a bar's own minimum
 * length along its direction. FitScrollBarsToRoom works on a size about to be taken, while
 * HasRoomForVerticalScrollBar works on the size the window has now.
 */
#include "controls/wx/text_field_scroll_bars.h"

#include <gtk/gtk.h>
#include <wx/window.h>

#include <algorithm>

namespace tessra {
namespace {

// The frame of a scrolled window: its margin, border and padding together.
wxSize FrameOf(GtkWidget* scrolled)
{
    // The theme may give other values for other widget states, so the current state is the one
    // asked.
    GtkStyleContext* style = gtk_widget_get_style_context(scrolled);
    const GtkStateFlags state = gtk_style_context_get_state(style);
    GtkBorder margin{};
    GtkBorder border{};
    GtkBorder padding{};
    gtk_style_context_get_margin(style, state, &margin);
    gtk_style_context_get_border(style, state, &border);
    gtk_style_context_get_padding(style, state, &padding);
    return wxSize(margin.left + margin.right + border.left + border.right + padding.left + padding.right,
                  margin.top + margin.bottom + border.top + border.bottom + padding.top + padding.bottom);
}

// The room for the scroll bars of a scrolled window: its size inside its frame.
wxSize ScrollBarRoom(GtkWidget* scrolled, const wxSize& size)
{
    // Negative in a direction where the size is smaller than the frame; no bar fits then.
    return size - FrameOf(scrolled);
}

int LeastLength(GtkWidget* bar, GtkOrientation orientation)
{
    // Only GTK's minimum is read; the natural length is of no interest and is passed as null.
    int length = 0;
    if (orientation == GTK_ORIENTATION_HORIZONTAL) {
        gtk_widget_get_preferred_width(bar, &length, nullptr);
    } else {
        gtk_widget_get_preferred_height(bar, &length, nullptr);
    }
    return length;
}

// A bar shown as needed, by room: GTK's external policy keeps the scrolling and hides the bar.
GtkPolicyType PolicyForRoom(GtkPolicyType policy, GtkWidget* bar, GtkOrientation orientation, int room)
{
    // Policies that always or never show the bar are kept. The external policy counts as an
    // automatic one hidden earlier, which is what brings a bar back: with a least length of 40, a
    // room of 30 gives external, and a later room of 50 gives automatic again.
    if (policy != GTK_POLICY_AUTOMATIC && policy != GTK_POLICY_EXTERNAL) return policy;
    return room >= LeastLength(bar, orientation) ? GTK_POLICY_AUTOMATIC : GTK_POLICY_EXTERNAL;
}

}  // namespace

void FitScrollBarsToRoom(wxWindow& window, const wxSize& size)
{
    GtkWidget* scrolled = window.GetHandle();
    if (!GTK_IS_SCROLLED_WINDOW(scrolled)) return;
    auto* gtkWindow = GTK_SCROLLED_WINDOW(scrolled);
    // Computed from the size passed in, since the window itself may still have its old one.
    const wxSize room = ScrollBarRoom(scrolled, size);
    GtkPolicyType horizontal = GTK_POLICY_NEVER;
    GtkPolicyType vertical = GTK_POLICY_NEVER;
    gtk_scrolled_window_get_policy(gtkWindow, &horizontal, &vertical);
    const GtkPolicyType fittedHorizontal =
        PolicyForRoom(horizontal, gtk_scrolled_window_get_hscrollbar(gtkWindow), GTK_ORIENTATION_HORIZONTAL, room.x);
    const GtkPolicyType fittedVertical =
        PolicyForRoom(vertical, gtk_scrolled_window_get_vscrollbar(gtkWindow), GTK_ORIENTATION_VERTICAL, room.y);
    if (fittedHorizontal != horizontal || fittedVertical != vertical) {
        gtk_scrolled_window_set_policy(gtkWindow, fittedHorizontal, fittedVertical);
    }
}

wxSize AtLeastItsFrame(const wxWindow& window, const wxSize& size)
{
    GtkWidget* scrolled = window.GetHandle();
    if (!GTK_IS_SCROLLED_WINDOW(scrolled)) return size;
    const wxSize frame = FrameOf(scrolled);
    // Each direction is raised on its own: with a frame of 12 by 12, a request of 5 by 40 becomes
    // 12 by 40.
    return wxSize(std::max(size.x, frame.x), std::max(size.y, frame.y));
}

bool HasRoomForVerticalScrollBar(const wxWindow& window)
{
    GtkWidget* scrolled = window.GetHandle();
    if (!GTK_IS_SCROLLED_WINDOW(scrolled)) return false;
    GtkWidget* bar = gtk_scrolled_window_get_vscrollbar(GTK_SCROLLED_WINDOW(scrolled));
    return bar != nullptr && ScrollBarRoom(scrolled, window.GetSize()).y >= LeastLength(bar, GTK_ORIENTATION_VERTICAL);
}

}  // namespace tessra

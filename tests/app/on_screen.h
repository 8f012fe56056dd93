#pragma once
// The program's windows on the screen, as the application tests wait for them: shown by GTK,
// getting the keys, drawn.

#include "tests/support/gui_input.h"
#include "tests/support/wait_until.h"

#include <gtk/gtk.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

namespace tessra::test {

// Whether the window is on the screen: GTK has mapped it (a top-level window shows only after the
// window manager answered, where there is one).
inline bool IsMapped(const wxWindow& window)
{
    GtkWidget* widget = window.GetHandle();
    return widget != nullptr && gtk_widget_get_mapped(widget);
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
// GTK dates the request with the program's last input: the click makes that the newest. False when
// the window did not get the keyboard.
inline bool ClickForKeyboard(wxTopLevelWindow& window, const wxPoint& screen)
{
    if (!WaitUntil([&window] { return IsMapped(window); })) return false;
    Settle();  // the X server has mapped it
    wxUIActionSimulator mouse;
    mouse.MouseMove(screen);
    Settle();
    mouse.MouseClick();
    Settle();
    window.Raise();
    return WaitUntil([&window] { return HasKeyboard(window); });
}

// Counts the times GTK draws the widget (all of it that needed drawing, its children included),
// while both live.
class DrawWatch {
public:
    explicit DrawWatch(GtkWidget* widget) : m_widget(widget)
    {
        g_object_add_weak_pointer(G_OBJECT(m_widget), reinterpret_cast<gpointer*>(&m_widget));
        m_handler = g_signal_connect_after(m_widget, "draw", G_CALLBACK(&DrawWatch::Drawn), this);
    }
    ~DrawWatch()
    {
        if (m_widget == nullptr) return;
        g_signal_handler_disconnect(m_widget, m_handler);
        g_object_remove_weak_pointer(G_OBJECT(m_widget), reinterpret_cast<gpointer*>(&m_widget));
    }
    DrawWatch(const DrawWatch&) = delete;
    DrawWatch& operator=(const DrawWatch&) = delete;

    int Count() const { return m_count; }

private:
    static gboolean Drawn(GtkWidget*, cairo_t*, gpointer self)
    {
        ++static_cast<DrawWatch*>(self)->m_count;
        return FALSE;
    }

    GtkWidget* m_widget;
    gulong m_handler = 0;
    int m_count = 0;
};

// Draws the top-level window afresh and returns once the drawing is on the screen (for a
// screenshot); false when the window did not draw itself.
inline bool RedrawnOnScreen(const wxTopLevelWindow& window)
{
    GtkWidget* widget = window.GetHandle();
    if (widget == nullptr || !WaitUntil([widget] { return gtk_widget_get_mapped(widget); })) return false;
    const DrawWatch drawn(widget);
    gtk_widget_queue_draw(widget);
    if (!WaitUntil([&drawn] { return drawn.Count() > 0; })) return false;
    gdk_display_sync(gdk_display_get_default());
    return true;
}

}  // namespace tessra::test

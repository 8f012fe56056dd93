#pragma once
// How often GTK draws a widget, for the application tests that wait until a window of GTK's own
// (the tray's menu) has been drawn.

#include <gtk/gtk.h>

namespace tessra::test {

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

}  // namespace tessra::test

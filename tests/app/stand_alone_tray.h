#pragma once
// A notification area for the tests of the tray icon: Xvfb has none, so the tests start Debian's
// stand-alone tray (trayer) on the display, and find the program's icon in it.

#include "tests/app/draw_watch.h"
#include "tests/support/wait_until.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <gtk/gtkx.h>
#include <wx/gdicmn.h>
#include <wx/taskbar.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <X11/Xlib.h>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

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

    // The centre of the program's icon once the tray has taken it in and laid itself out around
    // it; wxDefaultPosition until then (wait for it: the tray is another program).
    static wxPoint IconCentre()
    {
        const wxRect icon = IconOnScreen();
        return icon.IsEmpty() ? wxDefaultPosition : wxPoint(icon.x + icon.width / 2, icon.y + icon.height / 2);
    }

private:
    // The icon is GTK's plug window that the tray embeds. The tray has laid itself out once its
    // own window, grown to the icons it holds, stands at the right edge of the display with the
    // whole icon inside it.
    static wxRect IconOnScreen()
    {
        GtkWidget* plug = EmbeddedPlug();
        GdkWindow* window = plug != nullptr ? gtk_widget_get_window(plug) : nullptr;
        if (window == nullptr) return {};
        GdkDisplay* gdkDisplay = gdk_display_get_default();
        Display* display = GDK_DISPLAY_XDISPLAY(gdkDisplay);
        const Window root = DefaultRootWindow(display);
        gdk_x11_display_error_trap_push(gdkDisplay);  // the tray may take its windows down meanwhile
        int left = 0;
        int top = 0;
        Window child = 0;
        XTranslateCoordinates(display, GDK_WINDOW_XID(window), root, 0, 0, &left, &top, &child);
        const wxRect icon(left, top, gdk_window_get_width(window), gdk_window_get_height(window));
        XWindowAttributes tray{};
        const Window trayWindow = TopWindowAbove(display, GDK_WINDOW_XID(window));
        const bool known = trayWindow != 0 && XGetWindowAttributes(display, trayWindow, &tray) != 0;
        if (gdk_x11_display_error_trap_pop(gdkDisplay) != 0 || !known) return {};
        const wxRect trayArea(tray.x, tray.y, tray.width, tray.height);
        const bool laidOut = trayArea.GetRight() + 1 == DisplayWidth(display, DefaultScreen(display)) &&
                             trayArea.Contains(icon);
        return laidOut && !icon.IsEmpty() ? icon : wxRect();
    }

    // The program's plug window that a tray has taken in and shows; null while there is none.
    static GtkWidget* EmbeddedPlug()
    {
        GtkWidget* found = nullptr;
        GList* windows = gtk_window_list_toplevels();
        for (GList* window = windows; window != nullptr; window = window->next) {
            auto* widget = GTK_WIDGET(window->data);
            if (GTK_IS_PLUG(widget) && gtk_plug_get_embedded(GTK_PLUG(widget)) && gtk_widget_get_mapped(widget)) {
                found = widget;
            }
        }
        g_list_free(windows);
        return found;
    }

    // The window right below the root that holds the window: the tray's own top window.
    static Window TopWindowAbove(Display* display, Window window)
    {
        for (;;) {
            Window root = 0;
            Window parent = 0;
            Window* children = nullptr;
            unsigned int count = 0;
            if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) return 0;
            if (children != nullptr) XFree(children);
            if (parent == root || parent == 0) return window;
            window = parent;
        }
    }

    long m_pid = 0;
    bool m_running = false;
};

// The menu of GTK's that is on the screen (the tray icon's menu is one); null while there is none.
inline GtkWidget* ShownGtkMenu()
{
    GtkWidget* shown = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* window = windows; window != nullptr; window = window->next) {
        GtkWidget* child = gtk_bin_get_child(GTK_BIN(window->data));
        if (child != nullptr && GTK_IS_MENU(child) && gtk_widget_get_mapped(child)) shown = child;
    }
    g_list_free(windows);
    return shown;
}

// Plays the user's keys in the tray icon's menu, which runs a loop of its own: once the menu is on
// the screen and drawn (it holds the keyboard from its start), `shown` runs and the keys go in.
class KeysInTrayMenu final : public wxTimer {
public:
    KeysInTrayMenu(std::vector<int> keys, std::function<void()> shown = {}) : m_keys(std::move(keys)), m_shown(std::move(shown))
    {
        Start(20);
    }

    void Notify() override
    {
        if (!m_drawn) {
            GtkWidget* menu = ShownGtkMenu();
            if (menu == nullptr) return;
            m_drawn.emplace(menu);
            gtk_widget_queue_draw(menu);  // it may have drawn itself already
            return;
        }
        if (m_drawn->Count() == 0) return;
        Stop();
        gdk_display_sync(gdk_display_get_default());  // the drawing is on the screen
        if (m_shown) m_shown();
        wxUIActionSimulator keyboard;
        for (const int key : m_keys) keyboard.Char(key);
        m_pressed = true;
    }
    // The keys went in.
    bool Pressed() const { return m_pressed; }

private:
    std::vector<int> m_keys;
    std::function<void()> m_shown;
    std::optional<DrawWatch> m_drawn;  // of the menu, once it shows
    bool m_pressed = false;
};

}  // namespace tessra::test

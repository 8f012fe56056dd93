#pragma once
// GTK's own dialogs in GUI tests (the file chooser, the print dialog): they are no wx windows, so
// the tests find them among GTK's windows and click and type into them as the user does (a click at
// a point of a dialog by X input alone: ClickOnScreen). Only test programs that link GTK include
// this.

#include "tests/support/gui_input.h"

#include <gtk/gtk.h>
#include <wx/gdicmn.h>
#include <wx/uiaction.h>

namespace tessra::test {

// The GTK window of the type (GTK_TYPE_FILE_CHOOSER_DIALOG ...) that is on the screen; null while
// there is none.
inline GtkWidget* ShownGtkDialog(GType type)
{
    GtkWidget* shown = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* window = windows; window != nullptr; window = window->next) {
        if (G_TYPE_CHECK_INSTANCE_TYPE(window->data, type) && gtk_widget_get_mapped(GTK_WIDGET(window->data))) {
            shown = GTK_WIDGET(window->data);
        }
    }
    g_list_free(windows);
    return shown;
}

// The first entry field on the screen inside the widget (the name field of a save dialog).
inline GtkWidget* ShownGtkEntry(GtkWidget* widget)
{
    if (GTK_IS_ENTRY(widget) && gtk_widget_get_mapped(widget)) return widget;
    if (!GTK_IS_CONTAINER(widget)) return nullptr;
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    GtkWidget* found = nullptr;
    for (GList* child = children; child != nullptr && found == nullptr; child = child->next) {
        found = ShownGtkEntry(GTK_WIDGET(child->data));
    }
    g_list_free(children);
    return found;
}

// A click with the real mouse at a point of the dialog (x, y from its top left corner).
inline void ClickInGtkDialog(GtkWidget* dialog, int x, int y)
{
    int left = 0;
    int top = 0;
    gdk_window_get_origin(gtk_widget_get_window(dialog), &left, &top);
    ClickOnScreen(left + x, top + y);
}

// Where a widget stands on the screen.
inline wxRect GtkWidgetScreenRect(GtkWidget* widget)
{
    GtkAllocation area;
    gtk_widget_get_allocation(widget, &area);
    int left = 0;
    int top = 0;
    gdk_window_get_origin(gtk_widget_get_window(widget), &left, &top);
    // A top-level widget's allocation counts from its own window, a child's from its parent's.
    if (gtk_widget_get_has_window(widget) && gtk_widget_is_toplevel(widget)) return {left, top, area.width, area.height};
    return {left + area.x, top + area.y, area.width, area.height};
}

// A click with the real mouse into the middle of a widget.
inline void ClickGtkWidget(GtkWidget* widget)
{
    wxUIActionSimulator mouse;
    const wxRect rect = GtkWidgetScreenRect(widget);
    mouse.MouseMove(rect.GetLeft() + rect.GetWidth() / 2, rect.GetTop() + rect.GetHeight() / 2);
    mouse.MouseClick();
}

// The same by X input alone, for a widget of a dialog that runs its own loop (a file chooser, the
// print dialog, a message box): wx's simulator would ask wx for a window that it does not know.
inline void ClickWidgetOfGtkDialog(GtkWidget* widget)
{
    const wxRect rect = GtkWidgetScreenRect(widget);
    ClickOnScreen(rect.GetLeft() + rect.GetWidth() / 2, rect.GetTop() + rect.GetHeight() / 2);
}

}  // namespace tessra::test

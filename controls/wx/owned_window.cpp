/*
 * Sets, clears and reads GTK's "transient for" link between top-level windows, and controls how
 * they are raised and grouped. GTK holds all the state; nothing is stored here. The owner and
 * raise functions do nothing for a window without a GTK widget, while the two group functions need
 * the widget to exist.
 */
#include "controls/wx/owned_window.h"

#include <gtk/gtk.h>
#include <wx/toplevel.h>

namespace tessra {

void SetWindowOwner(wxTopLevelWindow& window, wxTopLevelWindow* owner)
{
    GtkWidget* widget = window.GetHandle();
    if (widget == nullptr) return;
    GtkWidget* ownerWidget = owner != nullptr ? owner->GetHandle() : nullptr;
    gtk_window_set_transient_for(GTK_WINDOW(widget), ownerWidget != nullptr ? GTK_WINDOW(ownerWidget) : nullptr);
}

void MakeFreeWindow(wxTopLevelWindow& window)
{
    GtkWidget* widget = window.GetHandle();
    if (widget == nullptr) return;
    gtk_window_set_transient_for(GTK_WINDOW(widget), nullptr);
    gtk_window_set_type_hint(GTK_WINDOW(widget), GDK_WINDOW_TYPE_HINT_NORMAL);
}

wxTopLevelWindow* GetWindowOwner(const wxTopLevelWindow& window)
{
    GtkWidget* widget = window.GetHandle();
    if (widget == nullptr) return nullptr;
    GtkWindow* owner = gtk_window_get_transient_for(GTK_WINDOW(widget));
    if (owner == nullptr) return nullptr;
    // GTK gives back only a widget, so the wxWidgets window is looked up by its handle.
    for (wxWindow* top : wxTopLevelWindows) {
        if (top->GetHandle() == GTK_WIDGET(owner)) return dynamic_cast<wxTopLevelWindow*>(top);
    }
    return nullptr;
}

void BringWindowToFront(wxTopLevelWindow& window)
{
    GtkWidget* widget = window.GetHandle();
    if (widget == nullptr) return;
    gtk_window_present_with_time(GTK_WINDOW(widget), gtk_get_current_event_time());
}

void UseOwnWindowGroup(wxWindow& window)
{
    GtkWindowGroup* group = gtk_window_group_new();
    gtk_window_group_add_window(group, GTK_WINDOW(window.GetHandle()));
    // The window keeps its own reference to the group, so this drops only the creator's.
    g_object_unref(group);
}

void UseProgramWindowGroup(wxWindow& window)
{
    GtkWindow* gtkWindow = GTK_WINDOW(window.GetHandle());
    // Asked first, because gtk_window_get_group gives the default group for a window that has
    // none.
    if (gtk_window_has_group(gtkWindow)) gtk_window_group_remove_window(gtk_window_get_group(gtkWindow), gtkWindow);
}

}  // namespace tessra

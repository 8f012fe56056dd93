#include "controls/wx/text_field_scroll_bars.h"

#include <gtk/gtk.h>
#include <wx/textctrl.h>

namespace tessra {
namespace {

// A bar shown as needed, by room: GTK's external policy keeps the scrolling and hides the bar.
GtkPolicyType PolicyForRoom(GtkPolicyType policy, GtkWidget* bar, GtkOrientation orientation, int room)
{
    if (policy != GTK_POLICY_AUTOMATIC && policy != GTK_POLICY_EXTERNAL) return policy;
    int length = 0;
    if (orientation == GTK_ORIENTATION_HORIZONTAL) {
        gtk_widget_get_preferred_width(bar, &length, nullptr);
    } else {
        gtk_widget_get_preferred_height(bar, &length, nullptr);
    }
    return room >= length ? GTK_POLICY_AUTOMATIC : GTK_POLICY_EXTERNAL;
}

}  // namespace

void FitScrollBarsToRoom(wxTextCtrl& field)
{
    GtkWidget* scrolled = field.GetHandle();
    if (!GTK_IS_SCROLLED_WINDOW(scrolled)) return;
    auto* window = GTK_SCROLLED_WINDOW(scrolled);
    GtkStyleContext* style = gtk_widget_get_style_context(scrolled);
    GtkBorder frame{};
    gtk_style_context_get_border(style, gtk_style_context_get_state(style), &frame);
    const wxSize size = field.GetSize();
    GtkPolicyType horizontal = GTK_POLICY_NEVER;
    GtkPolicyType vertical = GTK_POLICY_NEVER;
    gtk_scrolled_window_get_policy(window, &horizontal, &vertical);
    const GtkPolicyType fittedHorizontal = PolicyForRoom(horizontal, gtk_scrolled_window_get_hscrollbar(window),
                                                         GTK_ORIENTATION_HORIZONTAL, size.x - frame.left - frame.right);
    const GtkPolicyType fittedVertical = PolicyForRoom(vertical, gtk_scrolled_window_get_vscrollbar(window),
                                                       GTK_ORIENTATION_VERTICAL, size.y - frame.top - frame.bottom);
    if (fittedHorizontal != horizontal || fittedVertical != vertical) {
        gtk_scrolled_window_set_policy(window, fittedHorizontal, fittedVertical);
    }
}

}  // namespace tessra

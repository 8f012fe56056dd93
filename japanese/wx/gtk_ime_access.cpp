/*
 * Keeps a state for each attached window (signal handler, pre-edit text, open flag) and fills the
 * text from the window's GTK input-method context. AttachWindow makes the state; the context's
 * signal then leads through PreeditChanged to OnPreeditChanged, which stores the new text and
 * redraws the window. The queries read that stored state alone, so a window that is not attached
 * answers false or an empty string.
 */
#include "japanese/wx/gtk_ime_access.h"

#include <wx/window.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

namespace {

#ifdef __WXGTK__
GtkIMContext* ContextOf(wxWindow* window)
{
    return window ? window->m_imContext : nullptr;
}

void PreeditChanged(GtkIMContext*, gpointer data)
{
    auto* window = static_cast<wxWindow*>(data);
    if (auto access = std::dynamic_pointer_cast<CGtkImeAccess>(GetImeAccess())) access->OnPreeditChanged(window);
}
#endif

}  // namespace

void InstallPlatformImeAccess()
{
    SetImeAccess(std::make_shared<CGtkImeAccess>());
}

// DetachWindow erases the entry it is given, so begin() is another window each time and the loop
// ends.
CGtkImeAccess::~CGtkImeAccess()
{
    while (!m_windows.empty()) DetachWindow(m_windows.begin()->first);
}

void CGtkImeAccess::AttachWindow(wxWindow* window)
{
    if (window == nullptr || m_windows.count(window)) return;
    ConnectContext(window, m_windows[window]);
}

void CGtkImeAccess::ConnectContext(wxWindow* window, State& state)
{
#ifdef __WXGTK__
    // GTK gives a window its context when the window is first shown: a field of a window that is
    // made hidden (a tool window) gets it later, by the time it takes the focus.
    GtkIMContext* context = ContextOf(window);
    // A handler id of 0 means not yet connected. AttachWindow and each SetOpenStatus come through
    // here, so without this test a window would collect one more handler per call.
    if (!context || state.preeditHandler != 0) return;
    // The pre-edit text is shown in the field, at its caret, in its font.
    gtk_im_context_set_use_preedit(context, TRUE);
    state.preeditHandler = g_signal_connect(context, "preedit-changed", G_CALLBACK(PreeditChanged), window);
#else
    (void)window;
    (void)state;
#endif
}

void CGtkImeAccess::DetachWindow(wxWindow* window)
{
    const auto it = m_windows.find(window);
    if (it == m_windows.end()) return;
#ifdef __WXGTK__
    if (GtkIMContext* context = ContextOf(window); context && it->second.preeditHandler) {
        g_signal_handler_disconnect(context, it->second.preeditHandler);
    }
#endif
    m_windows.erase(it);
}

void CGtkImeAccess::OnPreeditChanged(wxWindow* window)
{
#ifdef __WXGTK__
    const auto it = m_windows.find(window);
    if (it == m_windows.end()) return;
    gchar* text = nullptr;
    gtk_im_context_get_preedit_string(ContextOf(window), &text, nullptr, nullptr);
    // GTK hands over a string that the caller must free, so the text is copied before that.
    it->second.preedit = text ? text : "";
    g_free(text);
    window->Refresh(false);
#else
    (void)window;
#endif
}

void CGtkImeAccess::SetOpenStatus(bool open, wxWindow* window)
{
    const auto it = m_windows.find(window);
    if (it == m_windows.end()) return;
    ConnectContext(window, it->second);
    it->second.open = open;
#ifdef __WXGTK__
    GtkIMContext* context = ContextOf(window);
    if (open) {
        gtk_im_context_focus_in(context);
    } else {
        gtk_im_context_focus_out(context);
        // Dropping the text makes IsCompositionActive answer false once the input method is
        // closed.
        it->second.preedit.clear();
    }
#endif
}

bool CGtkImeAccess::GetOpenStatus(wxWindow* window)
{
    const auto it = m_windows.find(window);
    return it != m_windows.end() && it->second.open;
}

bool CGtkImeAccess::FilterResultChar(int, wxWindow*)
{
    // Replaces the base class's matching: a stored result is dropped and every character goes on
    // to the field.
    m_resultString.clear();
    return false;
}

void CGtkImeAccess::SetCompositionWindow(const wxPoint& point, wxWindow* window)
{
#ifdef __WXGTK__
    if (!m_windows.count(window)) return;
    // The caret's area, one text line high: the point (40, 21) with a character height of 16
    // covers y 21 to 36.
    GdkRectangle area{point.x, point.y, 1, window->GetCharHeight()};
    gtk_im_context_set_cursor_location(ContextOf(window), &area);
#else
    (void)point;
    (void)window;
#endif
}

bool CGtkImeAccess::IsCompositionActive(wxWindow* window)
{
    const auto it = m_windows.find(window);
    return it != m_windows.end() && !it->second.preedit.empty();
}

std::string CGtkImeAccess::GetCompositionString(wxWindow* window)
{
    const auto it = m_windows.find(window);
    return it == m_windows.end() ? std::string() : it->second.preedit;
}

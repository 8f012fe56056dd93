/*
 * Binds a key handler that closes the window on Escape without modifiers and passes every other
 * key on.
 */
#include "dictionary/wx/escape_closes_window.h"

#include <wx/toplevel.h>

namespace tessra {

void CloseOnEscape(wxTopLevelWindow& window)
{
    window.Bind(wxEVT_CHAR_HOOK, [&window](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE && event.GetModifiers() == wxMOD_NONE) {
            window.Close();
            return;
        }
        event.Skip();
    });
}

}  // namespace tessra

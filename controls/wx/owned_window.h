#pragma once
// A top-level window that belongs to another one without being its child: the window manager
// keeps it above its owner (a window that takes its owner out of use must never drop behind it),
// and it comes to the front on request with the time of the user's action, which window managers
// honour where a plain raise may be refused.

class wxTopLevelWindow;

namespace tessra {

// owner null: the window stands on its own again.
void SetWindowOwner(wxTopLevelWindow& window, wxTopLevelWindow* owner);
wxTopLevelWindow* GetWindowOwner(const wxTopLevelWindow& window);
void BringWindowToFront(wxTopLevelWindow& window);

}  // namespace tessra

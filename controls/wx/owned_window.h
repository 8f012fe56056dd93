#pragma once
// A top-level window that belongs to another one without being its child: the window manager
// keeps it above its owner (a window that takes its owner out of use must never drop behind it),
// and it comes to the front on request with the time of the user's action, which window managers
// honour where a plain raise may be refused.

class wxTopLevelWindow;
class wxWindow;

namespace tessra {

// owner null: the window stands on its own again.
void SetWindowOwner(wxTopLevelWindow& window, wxTopLevelWindow* owner);
// Makes a window that is made as a dialog a window of its own on the desktop, as a main window
// is: it belongs to no other window, and the window manager stacks and minimises it alone (it
// minimises a window together with the windows that belong to it or to the same owner). Window
// managers such as openbox keep a dialog that belongs to no window above every window of its
// program; a normal window they do not. Called before the window first shows.
void MakeFreeWindow(wxTopLevelWindow& window);
wxTopLevelWindow* GetWindowOwner(const wxTopLevelWindow& window);
void BringWindowToFront(wxTopLevelWindow& window);
// Puts the window into a GTK window group of its own: while a modal window runs, GTK gives every
// pointer and key event of the modal window's group to the modal window, and a window that must
// stay usable beside it (a popup menu, the Stop of a progress window) would hear nothing.
void UseOwnWindowGroup(wxWindow& window);
// Puts the window back into the program's window group, where a modal window holds it.
void UseProgramWindowGroup(wxWindow& window);

}  // namespace tessra

#pragma once
// A multi-line native text field is GTK's text view in a scrolled window, and a window of our own
// that scrolls by its own bars (wxVSCROLL: a list, a custom-drawn field) is a scrolled window too.
// GTK cannot lay out a scroll bar shorter than its minimum length (it logs a critical of a negative
// size), so a window too low or too narrow for one (before its first layout, or a low field or list
// of a small pane) goes without that bar and still scrolls by keys and wheel; the bar is back once
// the window has room for it.

class wxSize;
class wxWindow;

namespace tessra {

// Shows each scroll bar of the window that is shown as needed only where the window, at the size,
// has room for it. Called whenever the window's size changes, before it takes the new size: GTK
// may lay the window out at once. A window that is no scrolled window is left as it is.
void FitScrollBarsToRoom(wxWindow& window, const wxSize& size);

// The size to give the window, a scrolled window of its own, for the size asked: at least its frame,
// since GTK cannot lay out a frame around less than nothing (it logs a negative content size). A
// window around it that is smaller cuts the frame. Any other window gets the size asked.
wxSize AtLeastItsFrame(const wxWindow& window, const wxSize& size);

// Whether the window, a scrolled window of its own, has room for its vertical scroll bar at its
// size. A window of ours decides by this whether it gives its bar a range to show: GTK shows the
// bar of such a window whenever its range passes its page, whatever the room.
bool HasRoomForVerticalScrollBar(const wxWindow& window);

}  // namespace tessra

#pragma once
// A multi-line native text field is GTK's text view in a scrolled window, and a window of our own
// that scrolls by its own bars (wxVSCROLL) is a scrolled window too. GTK cannot lay out a scroll
// bar shorter than its minimum length (it logs a critical of a negative size), so a field too low
// or too narrow for one (before its first layout, or a low field of a pane) goes without that bar
// and still scrolls by keys and wheel; the bar is back once the field has room for it.

class wxSize;
class wxTextCtrl;
class wxWindow;

namespace tessra {

// Shows each scroll bar of the field that is shown as needed only where the field, at the size,
// has room for it. Called whenever the field's size changes, before it takes the new size: GTK may
// lay the field out at once.
void FitScrollBarsToRoom(wxTextCtrl& field, const wxSize& size);

// Whether the window, a scrolled window of its own, has room for its vertical scroll bar at its
// size. A window of ours decides by this whether it gives its bar a range to show: GTK shows the
// bar of such a window whenever its range passes its page, whatever the room.
bool HasRoomForVerticalScrollBar(const wxWindow& window);

}  // namespace tessra

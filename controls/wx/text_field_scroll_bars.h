#pragma once
// A multi-line native text field is GTK's text view in a scrolled window. GTK cannot lay out a
// scroll bar shorter than its minimum length (it logs a critical of a negative size), so a field
// too low or too narrow for one (before its first layout, or a low field of a pane) goes without
// that bar and still scrolls by keys and wheel; the bar is back once the field has room for it.

class wxTextCtrl;

namespace tessra {

// Shows each scroll bar of the field that is shown as needed only where the field has room for it.
// Called again whenever the field's size changes.
void FitScrollBarsToRoom(wxTextCtrl& field);

}  // namespace tessra

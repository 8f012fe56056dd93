#pragma once
// The room a window lays its sizer out in: its client area, but never less than the sizer's items
// need together. A window made smaller than that (a tool window dragged small, a docked bar sized
// down, or a dialog that wx shows for a moment at almost no size while the desktop tells it the
// size of its frame) shows what fits of its controls, and GTK is never handed a toolbar, button
// or check box too small to draw.

class wxWindow;

// Makes the window's next Layout use that room; a window's Layout override calls it first.
void KeepLayoutRoomAtLeastMinimum(wxWindow& window);

#pragma once
// Escape in a modeless tool window: the window closes as its close box closes it (a tool window
// hides), from whichever of its controls has the keyboard. A key that the focused control takes
// for itself never gets here (a cell editor's Escape, a window of its own such as the radical
// picker), and neither does the Escape that ends an input method's composition: GTK hands the
// input method every key of its field first.

class wxTopLevelWindow;

namespace tessra {

void CloseOnEscape(wxTopLevelWindow& window);

}  // namespace tessra

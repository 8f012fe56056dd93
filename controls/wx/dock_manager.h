#pragma once
// CDockManager: the wxAuiManager of a frame that docks sizing dialog bars. A double click on the
// caption of a docked bar toggles its docking, as the bar's float button does, and a drag may
// start from a docked pane's body as from its caption. Everything else is wxAUI's own (a single
// click, a drag of the caption, the buttons, the sizing edges). A floating bar's title belongs to
// the window manager.

#include <wx/aui/framemanager.h>

class CDockManager : public wxAuiManager {
public:
    explicit CDockManager(wxWindow* managedWindow = nullptr);

    // For a press on the body of a docked pane at one screen point and a move with the button held
    // to another: once the move goes past the drag threshold, the drag of the pane's caption takes
    // over (the pane floats with the pointer inside it, follows the pointer and docks where it is
    // dropped) and the result is true. False before that, and for a pane without a caption.
    bool DragFromBody(wxWindow& paneWindow, const wxPoint& pressedAt, const wxPoint& movedTo);

private:
    void OnDoubleClick(wxMouseEvent& event);
};

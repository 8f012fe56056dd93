#pragma once
// CDockManager: the wxAuiManager of a frame that docks sizing dialog bars. A double click on the
// caption of a docked bar toggles its docking, as the bar's float button does; everything else is
// wxAUI's own (a single click, a drag of the caption, the buttons, the sizing edges). A floating
// bar's title belongs to the window manager.

#include <wx/aui/framemanager.h>

class CDockManager : public wxAuiManager {
public:
    explicit CDockManager(wxWindow* managedWindow = nullptr);

private:
    void OnDoubleClick(wxMouseEvent& event);
};

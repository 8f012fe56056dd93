#include "controls/wx/dock_manager.h"

#include "controls/wx/sizing_dialog_bar.h"

CDockManager::CDockManager(wxWindow* managedWindow) : wxAuiManager(managedWindow)
{
    // The manager stands first in the frame's handler chain: the frame's mouse events, the
    // captions' among them, pass here. wxAUI leaves double clicks alone; the click on the caption
    // that its second press began ends with the release, and does nothing once the pane has left
    // its place.
    Bind(wxEVT_LEFT_DCLICK, &CDockManager::OnDoubleClick, this);
}

void CDockManager::OnDoubleClick(wxMouseEvent& event)
{
    const wxAuiDockUIPart* part = HitTest(event.GetX(), event.GetY());
    auto* bar = part != nullptr && part->type == wxAuiDockUIPart::typeCaption && part->pane != nullptr
                    ? dynamic_cast<CSizingDialogBar*>(part->pane->window)
                    : nullptr;
    if (bar == nullptr) {
        event.Skip();
        return;
    }
    bar->ToggleDocking();
}

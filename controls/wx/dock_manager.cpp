#include "controls/wx/dock_manager.h"

#include "controls/wx/sizing_dialog_bar.h"

#include <wx/settings.h>

#include <cstdlib>

CDockManager::CDockManager(wxWindow* managedWindow) : wxAuiManager(managedWindow)
{
    // The manager stands first in the frame's handler chain: the frame's mouse events, the
    // captions' among them, pass here. wxAUI leaves double clicks alone; the click on the caption
    // that its second press began ends with the release, and does nothing once the pane has left
    // its place.
    Bind(wxEVT_LEFT_DCLICK, &CDockManager::OnDoubleClick, this);
}

bool CDockManager::DragFromBody(wxWindow& paneWindow, const wxPoint& pressedAt, const wxPoint& movedTo)
{
    // The threshold of wxAUI's caption drag. Below it the pane's own window keeps the mouse, so
    // that its release, and a second press that makes a double click, stay the pane's.
    if (std::abs(movedTo.x - pressedAt.x) <= wxSystemSettings::GetMetric(wxSYS_DRAG_X, m_frame) &&
        std::abs(movedTo.y - pressedAt.y) <= wxSystemSettings::GetMetric(wxSYS_DRAG_Y, m_frame)) {
        return false;
    }
    for (size_t i = 0; i < m_uiParts.GetCount(); ++i) {
        wxAuiDockUIPart& part = m_uiParts.Item(i);
        if (part.type != wxAuiDockUIPart::typeCaption || part.pane == nullptr || part.pane->window != &paneWindow) {
            continue;
        }
        // What a press on the caption leaves, with the offset of the press from the caption's
        // corner; where the press lies beyond the floating frame (down a long bar), the pointer
        // takes the frame's middle along that axis, so that the frame comes up under it.
        const wxPoint start = m_frame->ScreenToClient(pressedAt);
        wxPoint offset = start - part.rect.GetTopLeft();
        const wxSize floating = part.pane->floating_size;
        if (floating.x > 0 && offset.x >= floating.x) offset.x = floating.x / 2;
        if (floating.y > 0 && offset.y >= floating.y) offset.y = floating.y / 2;
        m_action = actionClickCaption;
        m_actionPart = &part;
        m_actionStart = start;
        m_actionOffset = offset;
        m_frame->CaptureMouse();
        // The move past the threshold floats the pane; the manager's own handlers drive the rest
        // through the captured mouse.
        wxMouseEvent move(wxEVT_MOTION);
        move.SetPosition(m_frame->ScreenToClient(movedTo));
        move.SetLeftDown(true);
        OnMotion(move);
        return true;
    }
    return false;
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

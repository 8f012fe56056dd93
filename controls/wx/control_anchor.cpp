/*
 * Records where controls stand relative to the dialog's client area and moves them after a resize,
 * leaving the arithmetic to the anchor table and converting between wx and table rectangles here.
 */
#include "controls/wx/control_anchor.h"

#include "controls/wx/menu_wx_convert.h"

namespace {

tessra::Rect ParentArea(const wxWindow& parent)
{
    // The client origin leaves out title bar and borders.
    return tessra::FromWxRect(wxRect(parent.ClientToScreen(wxPoint(0, 0)), parent.GetClientSize()));
}

}  // namespace

void CControlAnchor::AddControl(int id, UINT flags)
{
    if (m_parent == nullptr) return;
    const wxWindow* control = m_parent->FindWindow(id);
    if (control == nullptr) return;
    m_table.Add(id, flags, tessra::FromWxRect(control->GetScreenRect()), ParentArea(*m_parent));
}

void CControlAnchor::Reposition()
{
    if (m_parent == nullptr) return;
    const auto find = [this](int id) -> std::optional<tessra::Rect> {
        const wxWindow* control = m_parent->FindWindow(id);
        if (control == nullptr) return std::nullopt;
        return tessra::FromWxRect(control->GetScreenRect());
    };
    for (const auto& [id, rect] : m_table.Reposition(find, ParentArea(*m_parent))) {
        wxWindow* control = m_parent->FindWindow(id);
        wxRect placed = tessra::ToWxRect(rect);
        // The table works in screen coordinates, but SetSize expects them relative to the
        // control's direct parent, which may be a panel inside the dialog.
        placed.SetPosition(control->GetParent()->ScreenToClient(placed.GetPosition()));
        control->SetSize(placed);
        control->Refresh();
    }
}

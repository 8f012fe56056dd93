/*
 * Gives the board's buttons their shared behaviour: a rectangle inside a parent window, face
 * colours, a bevelled frame and access to the selection. A button keeps no selected flag of its
 * own; Select, Deselect and Click go to its cell, and the static queries go to the one board
 * selection object. The owning window must call Create before screen positions and repaints mean
 * anything. A null cell turns the selection calls into no-ops, and a null parent does the same for
 * Invalidate.
 */
#include "board/wx/sel_stack_button.h"

#include "board/wx/board_drawing.h"

#include <wx/event.h>
#include <wx/window.h>

ButtonMouse ButtonMouseOf(const wxMouseEvent& event)
{
    ButtonMouse mouse;
    mouse.point = event.GetPosition();
    mouse.control = event.ControlDown();
    mouse.shift = event.ShiftDown();
    mouse.leftDown = event.LeftIsDown();
    return mouse;
}

// The cell is borrowed: the button keeps the pointer and never deletes it, so the cell has to
// outlive the button's use of it.
CSelStackButton::CSelStackButton(unsigned group, CSelectable* cell) : m_group(group), m_cell(cell)
{
    const BoardColors& colors = BoardColors::Get();
    m_normalColor = colors.menu;
    // Halfway between the shadow and the face.
    m_selectedColor = Blend(colors.shadow, colors.menu, 0.5);
}

void CSelStackButton::Create(wxWindow* parent, const tessra::Rect& rect)
{
    m_parent = parent;
    m_rect = rect;
}

wxPoint CSelStackButton::ClientToScreen(const wxPoint& point) const
{
    const wxPoint client(m_rect.left + point.x, m_rect.top + point.y);
    // Without a parent there is no window to ask for a screen position, and the point comes back
    // in client coordinates.
    return m_parent != nullptr ? m_parent->ClientToScreen(client) : client;
}

void CSelStackButton::Invalidate() const
{
    // RefreshRect queues the paint for later, and false keeps the background from being erased
    // first.
    if (m_parent != nullptr) m_parent->RefreshRect(ToWxRect(m_rect), false);
}

void CSelStackButton::Select()
{
    if (m_cell != nullptr) m_cell->Select();
}

void CSelStackButton::Deselect()
{
    if (m_cell != nullptr) m_cell->Deselect();
}

void CSelStackButton::Click(bool control)
{
    if (m_cell != nullptr) m_cell->Click(control);
}

void CSelStackButton::DrawItem(wxDC&) {}

void CSelStackButton::OnLButtonDown(const ButtonMouse& mouse)
{
    if (m_cell == nullptr) return;
    if (mouse.control) {
        if (IsSelected()) Deselect();
        else Select();
    } else {
        Click(false);
    }
}

void CSelStackButton::OnMouseMove(const ButtonMouse&) {}

void CSelStackButton::OnLButtonDblClk(const ButtonMouse&) {}

void CSelStackButton::OnContextMenu(const wxPoint&, const ButtonMouse&) {}

void CSelStackButton::Draw(wxDC& dc, tessra::Rect& rect, int state)
{
    const BoardColors& colors = BoardColors::Get();
    // The first colour goes to the bottom and right edges, the second to the top and left. Raised
    // gives shadow below and highlight above, pressed swaps the two, and flat has shadow on all
    // four sides.
    const COLORREF first = state == kFramePressed ? colors.highlight : colors.shadow;
    const COLORREF second = state == kFrameRaised ? colors.highlight : colors.shadow;
    const int l = rect.left;
    const int t = rect.top;
    const int r = rect.right;
    const int b = rect.bottom;
    // Bottom and right edge, then top and left edge, each line without its end point.
    DrawPixelLine(dc, l, b - 1, r - 1, b - 1, first);
    DrawPixelLine(dc, r - 1, b - 1, r - 1, t, first);
    DrawPixelLine(dc, r - 1, t, l, t, second);
    DrawPixelLine(dc, l, t, l, b - 1, second);
    // The caller's rectangle is changed: {10, 10, 50, 40} comes back as {11, 11, 49, 39}, the area
    // inside the frame.
    rect = {l + 1, t + 1, r - 1, b - 1};
}

void CSelStackButton::ClearSelection()
{
    CBoardSelection::Instance().ClearSelection();
}

int CSelStackButton::CountSelected(unsigned group)
{
    return CBoardSelection::Instance().CountSelected(group);
}

CLevelStack* CSelStackButton::GetSingleSelected()
{
    return CBoardSelection::Instance().GetSingleSelected();
}

CLevelStack* CSelStackButton::GetFocused()
{
    return CBoardSelection::Instance().GetFocused();
}

CLevelStack* CSelStackButton::GetSelectedStack(int mode)
{
    return CBoardSelection::Instance().GetSelectedStack(mode);
}

bool CSelStackButton::HasSelectedStack(int mode)
{
    return CBoardSelection::Instance().HasSelectedStack(mode);
}

void CSelStackButton::GetSelectedStacks(std::list<CLevelStack*>& stacks)
{
    CBoardSelection::Instance().GetSelectedStacks(stacks);
}

int CSelStackButton::SelectionEntryCount()
{
    return CBoardSelection::Instance().SelectionEntryCount();
}

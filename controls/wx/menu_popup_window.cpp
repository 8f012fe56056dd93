/*
 * Takes its size from the menu view and lets the view paint with the highlighted position, to the
 * screen in OnPaint and to a bitmap in Render, so that both follow the same drawing path.
 */
#include "controls/wx/menu_popup_window.h"

#include "controls/wx/menu_dc_canvas.h"
#include "controls/wx/menu_wx_convert.h"
#include "controls/wx/owned_window.h"

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>

namespace tessra {

CMenuPopupWindow::CMenuPopupWindow(wxWindow* parent, MenuHandle menu)
    : wxPopupWindow(parent, wxBORDER_NONE), m_view(menu)
{
    // Usable while a modal window runs.
    UseOwnWindowGroup(*this);
    // wxAutoBufferedPaintDC in OnPaint requires this style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetClientSize(m_view.GetSize().cx, m_view.GetSize().cy);
    Bind(wxEVT_PAINT, &CMenuPopupWindow::OnPaint, this);
}

void CMenuPopupWindow::SetHighlighted(int position)
{
    // The tracker calls this for each open level on mouse moves; an unchanged position costs no
    // repaint.
    if (position == m_highlighted) return;
    m_highlighted = position;
    Refresh(false);
}

wxRect CMenuPopupWindow::GetItemScreenRect(int position) const
{
    const wxRect local = ToWxRect(m_view.GetItemRect(position));
    return wxRect(ClientToScreen(local.GetTopLeft()), local.GetSize());
}

wxBitmap CMenuPopupWindow::Render() const
{
    // A bitmap of zero size would be invalid, hence at least 1 by 1.
    wxBitmap bitmap(std::max(1, m_view.GetSize().cx), std::max(1, m_view.GetSize().cy));
    wxMemoryDC dc(bitmap);
    DcMenuCanvas canvas(dc);
    m_view.Paint(canvas, m_highlighted);
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

void CMenuPopupWindow::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    DcMenuCanvas canvas(dc);
    m_view.Paint(canvas, m_highlighted);
}

}  // namespace tessra

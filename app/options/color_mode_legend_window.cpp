/*
 * Wraps a legend object in a child window: the window supplies the rectangle and the paint events,
 * the legend does the drawing.
 */
#include "app/options/color_mode_legend_window.h"

#include <wx/dcbuffer.h>

CColorModeLegendWindow::CColorModeLegendWindow(wxWindow* parent, int id, const wxSize& size)
    : wxWindow(parent, id, wxDefaultPosition, size, wxBORDER_SUNKEN | wxFULL_REPAINT_ON_RESIZE)
{
    // wxAutoBufferedPaintDC requires this style, which also keeps the system from erasing the
    // background before a paint.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_legend.SetShowModeName(false);
    m_legend.Create(this, tessra::Rect{0, 0, size.x, size.y});
    Bind(wxEVT_PAINT, &CColorModeLegendWindow::OnPaint, this);
    Bind(wxEVT_SIZE, &CColorModeLegendWindow::OnSize, this);
    Disable();
}

void CColorModeLegendWindow::SetColorModes(CColorModeParameter* colorModes)
{
    m_legend.SetColorModeParameter(colorModes);
    Refresh();
}

void CColorModeLegendWindow::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    // The buffer's first content is undefined, so it is cleared before the legend draws; the
    // parent's colour makes uncovered parts blend in.
    dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
    dc.Clear();
    m_legend.DrawItem(dc);
}

void CColorModeLegendWindow::OnSize(wxSizeEvent& event)
{
    const wxSize size = GetClientSize();
    m_legend.Create(this, tessra::Rect{0, 0, size.x, size.y});
    Refresh();
    event.Skip();
}

#include "japanese/wx/grid_header.h"

#include "japanese/wx/grid_list_ctrl.h"

#include <wx/dcbuffer.h>
#include <wx/listbase.h>
#include <wx/renderer.h>
#include <wx/settings.h>

namespace {

constexpr int kBorderGrip = 4;
constexpr int kImageSize = 16;

// One sort arrow: a triangle pointing up (ascending) or down, and for the length sorts three bars
// of growing or shrinking length beside it.
wxBitmap SortArrow(bool descending, bool byLength)
{
    wxImage image(kImageSize, kImageSize);
    image.InitAlpha();
    for (int y = 0; y < kImageSize; ++y) {
        for (int x = 0; x < kImageSize; ++x) image.SetAlpha(x, y, 0);
    }
    const auto put = [&image](int x, int y) {
        image.SetRGB(x, y, 64, 64, 64);
        image.SetAlpha(x, y, 255);
    };
    const int left = byLength ? 1 : 4;
    for (int row = 0; row < 5; ++row) {
        const int y = descending ? 6 + row : 10 - row;
        for (int x = left + row; x <= left + 8 - row; ++x) put(x, y);
    }
    if (byLength) {
        for (int bar = 0; bar < 3; ++bar) {
            const int length = descending ? 5 - 2 * bar : 1 + 2 * bar;
            const int y = 4 + bar * 3;
            for (int x = 11; x < 11 + length && x < kImageSize; ++x) put(x, y);
        }
    }
    return wxBitmap(image);
}

}  // namespace

CGridHeader::CGridHeader(CGridListCtrl* grid) : m_grid(grid)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(grid, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE);
    Bind(wxEVT_PAINT, &CGridHeader::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CGridHeader::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CGridHeader::OnLeftUp, this);
    Bind(wxEVT_MOTION, &CGridHeader::OnMotion, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CGridHeader::OnCaptureLost, this);
}

wxImageList* CGridHeader::CreateSortArrowImages()
{
    auto* images = new wxImageList(kImageSize, kImageSize, true, 4);
    images->Add(SortArrow(false, false));
    images->Add(SortArrow(true, false));
    images->Add(SortArrow(false, true));
    images->Add(SortArrow(true, true));
    return images;
}

void CGridHeader::SetScrollX(int x)
{
    if (x == m_scrollX) return;
    m_scrollX = x;
    Refresh();
}

int CGridHeader::GetHeaderHeight() const
{
    // The parent's font, so that a large row font does not enlarge the header.
    const wxWindow* owner = m_grid->GetParent();
    const wxFont font = owner != nullptr ? owner->GetFont() : GetFont();
    int height = 0;
    GetTextExtent(wxS("Ag"), nullptr, &height, nullptr, nullptr, &font);
    return std::max(height, kImageSize) + 8;
}

int CGridHeader::BorderAt(int x) const
{
    int right = -m_scrollX;
    for (int column = 0; column < m_grid->GetColumnCount(); ++column) {
        right += m_grid->GetColumnWidth(column);
        if (std::abs(x - right) <= kBorderGrip) return column;
    }
    return -1;
}

int CGridHeader::ColumnAt(int x) const
{
    int left = -m_scrollX;
    for (int column = 0; column < m_grid->GetColumnCount(); ++column) {
        const int width = m_grid->GetColumnWidth(column);
        if (x >= left && x < left + width) return column;
        left += width;
    }
    return -1;
}

void CGridHeader::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.Clear();
    const wxWindow* owner = m_grid->GetParent();
    dc.SetFont(owner != nullptr ? owner->GetFont() : GetFont());
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
    wxRendererNative& renderer = wxRendererNative::Get();
    int left = -m_scrollX;
    for (int column = 0; column < m_grid->GetColumnCount(); ++column) {
        const GridColumn& info = m_grid->GetColumn(column);
        const wxRect rect(left, 0, info.width, size.y);
        left += info.width;
        if (rect.GetRight() < 0 || rect.x >= size.x) continue;
        renderer.DrawHeaderButton(this, dc, rect);
        wxRect text = rect;
        text.Deflate(6, 0);
        if (info.image >= 0 && m_images != nullptr && info.image < m_images->GetImageCount()) {
            m_images->Draw(info.image, dc, text.x, rect.y + (rect.height - kImageSize) / 2, wxIMAGELIST_DRAW_TRANSPARENT);
            text.x += kImageSize + 4;
            text.width -= kImageSize + 4;
        }
        wxDCClipper clip(dc, text);
        dc.DrawLabel(info.heading, text, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
    }
    if (left < size.x) renderer.DrawHeaderButton(this, dc, wxRect(left, 0, size.x - left, size.y));
}

void CGridHeader::OnLeftDown(wxMouseEvent& event)
{
    const int border = BorderAt(event.GetX());
    if (border >= 0) {
        m_dragColumn = border;
        m_dragStartX = event.GetX();
        m_dragStartWidth = m_grid->GetColumnWidth(border);
        CaptureMouse();
        return;
    }
    const int column = ColumnAt(event.GetX());
    if (column < 0) return;
    wxListEvent click(wxEVT_LIST_COL_CLICK, m_grid->GetId());
    click.SetEventObject(m_grid);
    click.m_col = column;
    click.m_itemIndex = -1;
    m_grid->GetEventHandler()->ProcessEvent(click);
}

void CGridHeader::OnMotion(wxMouseEvent& event)
{
    if (m_dragColumn >= 0 && event.LeftIsDown()) {
        m_grid->SetColumnWidth(m_dragColumn, std::max(0, m_dragStartWidth + event.GetX() - m_dragStartX));
        return;
    }
    SetCursor(BorderAt(event.GetX()) >= 0 ? wxCursor(wxCURSOR_SIZEWE) : wxNullCursor);
}

void CGridHeader::OnLeftUp(wxMouseEvent&)
{
    if (m_dragColumn < 0) return;
    if (HasCapture()) ReleaseMouse();
    wxListEvent end(wxEVT_LIST_COL_END_DRAG, m_grid->GetId());
    end.SetEventObject(m_grid);
    end.m_col = m_dragColumn;
    m_dragColumn = -1;
    m_grid->GetEventHandler()->ProcessEvent(end);
}

void CGridHeader::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    m_dragColumn = -1;
}

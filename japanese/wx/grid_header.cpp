/*
 * Paints the column titles of a grid and turns mouse work on them into width changes, column moves
 * and sort clicks. The grid owns the columns and their display order; the header walks that order
 * anew for hit tests and painting, shifted left by m_scrollX. A press starts either a border drag
 * (m_dragColumn) or a title press (m_pressColumn), and both are -1 when idle. OnMotion carries the
 * gesture on, and OnLeftUp or OnCaptureLost ends it.
 */
#include "japanese/wx/grid_header.h"

#include "controls/grid_column_order.h"
#include "japanese/wx/grid_list_ctrl.h"

#include <wx/dcbuffer.h>
#include <wx/listbase.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int kBorderGrip = 4;
constexpr int kImageSize = 16;
// How far the mouse moves a pressed title before it counts as a drag, not a click.
constexpr int kMoveThreshold = 5;
constexpr int kDropMarkWidth = 3;

// One sort arrow: a triangle pointing up (ascending) or down, and for the length sorts three bars
// of growing or shrinking length beside it.
wxBitmap SortArrow(bool descending, bool byLength)
{
    wxImage image(kImageSize, kImageSize);
    // InitAlpha makes the image fully opaque, so the loop below clears it and only the pixels that
    // are put show.
    image.InitAlpha();
    for (int y = 0; y < kImageSize; ++y) {
        for (int x = 0; x < kImageSize; ++x) image.SetAlpha(x, y, 0);
    }
    const auto put = [&image](int x, int y) {
        image.SetRGB(x, y, 64, 64, 64);
        image.SetAlpha(x, y, 255);
    };
    // The triangle is 9 pixels wide: x 4 to 12 when it stands alone, x 1 to 9 when the bars need
    // the room from x 11 on.
    const int left = byLength ? 1 : 4;
    for (int row = 0; row < 5; ++row) {
        // The rows are 9, 7, 5, 3 and 1 pixels wide. Descending has the widest at y 6 and the tip
        // at y 10, ascending the reverse.
        const int y = descending ? 6 + row : 10 - row;
        for (int x = left + row; x <= left + 8 - row; ++x) put(x, y);
    }
    if (byLength) {
        for (int bar = 0; bar < 3; ++bar) {
            // Descending gives bars of 5, 3 and 1 pixels at y 4, 7 and 10, ascending 1, 3 and 5.
            // The longest ends at x 15, the last column of the image.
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
    // wxAutoBufferedPaintDC, used in OnPaint, requires this background style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(grid, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE);
    Bind(wxEVT_PAINT, &CGridHeader::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CGridHeader::OnLeftDown, this);
    // The second press of a quick pair comes as a double click: it presses the title again, so that
    // its click sorts again and a drag that starts with it moves the column.
    Bind(wxEVT_LEFT_DCLICK, &CGridHeader::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CGridHeader::OnLeftUp, this);
    Bind(wxEVT_MOTION, &CGridHeader::OnMotion, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CGridHeader::OnCaptureLost, this);
}

wxImageList* CGridHeader::CreateSortArrowImages()
{
    // The caller owns the list. GridColumn::image is an index into it, so the order of the four
    // must agree with what tessra::SortImage returns.
    auto* images = new wxImageList(kImageSize, kImageSize, true, 4);
    images->Add(SortArrow(false, false));
    images->Add(SortArrow(true, false));
    images->Add(SortArrow(false, true));
    images->Add(SortArrow(true, true));
    return images;
}

void CGridHeader::SetScrollX(int x)
{
    // The grid passes its offset on with each scroll bar update, so an unchanged one must not cost
    // a repaint.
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
    for (const int column : m_grid->GetColumnOrder()) {
        right += m_grid->GetColumnWidth(column);
        // The grip reaches 4 pixels to both sides of a border; where two borders are in reach, the
        // one further left wins.
        if (std::abs(x - right) <= kBorderGrip) return column;
    }
    return -1;
}

int CGridHeader::ColumnAt(int x) const
{
    int left = -m_scrollX;
    for (const int column : m_grid->GetColumnOrder()) {
        const int width = m_grid->GetColumnWidth(column);
        // The right edge is exclusive, so neighbouring titles never both match and a column of
        // width 0 is never hit.
        if (x >= left && x < left + width) return column;
        left += width;
    }
    return -1;
}

int CGridHeader::PressPosition() const
{
    const std::vector<int>& order = m_grid->GetColumnOrder();
    // Gives the number of columns when the pressed column is not in the order, so it is meant for
    // use while a title is pressed.
    return static_cast<int>(std::find(order.begin(), order.end(), m_pressColumn) - order.begin());
}

int CGridHeader::TitleLeft(int column) const
{
    // Beyond the last title for a column that is not shown.
    int left = -m_scrollX;
    for (const int shown : m_grid->GetColumnOrder()) {
        if (shown == column) break;
        left += m_grid->GetColumnWidth(shown);
    }
    return left;
}

int CGridHeader::MoveTarget() const
{
    const std::vector<int>& order = m_grid->GetColumnOrder();
    std::vector<int> widths;
    widths.reserve(order.size());
    for (const int column : order) widths.push_back(m_grid->GetColumnWidth(column));
    // m_moveX is a client coordinate; adding the scroll offset puts it on the scale of the widths,
    // which begins at 0 with the first title.
    return tessra::DropPosition(widths, PressPosition(), m_moveX + m_scrollX);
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
    for (const int column : m_grid->GetColumnOrder()) {
        const GridColumn& info = m_grid->GetColumn(column);
        const wxRect rect(left, 0, info.width, size.y);
        left += info.width;
        if (rect.GetRight() < 0 || rect.x >= size.x) continue;
        // A title on its way elsewhere leaves its place empty.
        if (m_moving && column == m_pressColumn) renderer.DrawHeaderButton(this, dc, rect, wxCONTROL_DISABLED);
        else DrawTitle(dc, info, rect, 0);
    }
    // An empty header button fills the room to the right of the last title.
    if (left < size.x) renderer.DrawHeaderButton(this, dc, wxRect(left, 0, size.x - left, size.y));
    if (!m_moving) return;

    // Where the title lands: a mark on the border between two columns.
    const std::vector<int>& order = m_grid->GetColumnOrder();
    const int from = PressPosition();
    const int to = MoveTarget();
    // The target counts positions after the move. Dragging position 0 to 2 of four columns puts
    // two columns before it, so the mark stands at gap 3; dragging 3 to 1 puts it at gap 1.
    const int gap = to > from ? to + 1 : to;
    const int markX = gap < static_cast<int>(order.size()) ? TitleLeft(order[static_cast<std::size_t>(gap)])
                                                          : TitleLeft(-1);
    // The dragged title follows the mouse.
    const GridColumn& moving = m_grid->GetColumn(m_pressColumn);
    DrawTitle(dc, moving, wxRect(m_moveX - m_grabOffset, 0, moving.width, size.y), wxCONTROL_PRESSED);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)));
    dc.DrawRectangle(markX - kDropMarkWidth / 2, 0, kDropMarkWidth, size.y);
}

void CGridHeader::DrawTitle(wxDC& dc, const GridColumn& info, const wxRect& rect, int flags)
{
    wxRendererNative::Get().DrawHeaderButton(this, dc, rect, flags);
    wxRect text = rect;
    text.Deflate(6, 0);
    // Titles can be painted before SetImageList was called, and an index outside the list draws no
    // image and leaves the text its full width.
    if (info.image >= 0 && m_images != nullptr && info.image < m_images->GetImageCount()) {
        m_images->Draw(info.image, dc, text.x, rect.y + (rect.height - kImageSize) / 2, wxIMAGELIST_DRAW_TRANSPARENT);
        text.x += kImageSize + 4;
        text.width -= kImageSize + 4;
    }
    wxDCClipper clip(dc, text);
    dc.DrawLabel(info.heading, text, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
}

void CGridHeader::OnLeftDown(wxMouseEvent& event)
{
    // Borders are tested before titles, because the grip overlaps the titles on both sides of it.
    const int border = BorderAt(event.GetX());
    if (border >= 0) {
        m_dragColumn = border;
        m_dragStartX = event.GetX();
        m_dragStartWidth = m_grid->GetColumnWidth(border);
        // With the capture, motion and the release still arrive when the mouse leaves the narrow
        // header.
        if (!HasCapture()) CaptureMouse();
        return;
    }
    // A title pressed: a click when the button comes up over it, a move when the mouse drags it.
    const int column = ColumnAt(event.GetX());
    if (column < 0) return;
    m_pressColumn = column;
    m_pressX = event.GetX();
    m_grabOffset = event.GetX() - TitleLeft(column);
    if (!HasCapture()) CaptureMouse();
}

void CGridHeader::OnMotion(wxMouseEvent& event)
{
    if (m_dragColumn >= 0 && event.LeftIsDown()) {
        // The width is computed from where the drag began, not step by step: 80 wide, pressed at x
        // 100 and now at 130 gives 110. Going far left stops at 0.
        m_grid->SetColumnWidth(m_dragColumn, std::max(0, m_dragStartWidth + event.GetX() - m_dragStartX));
        return;
    }
    if (m_pressColumn >= 0 && event.LeftIsDown()) {
        // Once begun, the move goes on even when the mouse comes back within the threshold.
        if (!m_moving && m_grid->CanMoveColumns() && std::abs(event.GetX() - m_pressX) > kMoveThreshold) m_moving = true;
        if (m_moving) {
            m_moveX = event.GetX();
            Refresh();
        }
        return;
    }
    SetCursor(BorderAt(event.GetX()) >= 0 ? wxCursor(wxCURSOR_SIZEWE) : wxNullCursor);
}

void CGridHeader::OnLeftUp(wxMouseEvent& event)
{
    if (m_pressColumn >= 0) {
        // The positions are read before EndPress, which clears the pressed column they are
        // computed from.
        const int column = m_pressColumn;
        const bool moved = m_moving;
        const int from = PressPosition();
        const int target = moved ? MoveTarget() : -1;
        EndPress();
        if (moved) {
            m_grid->MoveColumn(from, target);
            return;
        }
        if (ColumnAt(event.GetX()) != column) return;
        // The event carries the grid's id and object, so the owner sees it as coming from the list
        // and not from the header.
        wxListEvent click(wxEVT_LIST_COL_CLICK, m_grid->GetId());
        click.SetEventObject(m_grid);
        click.m_col = column;
        click.m_itemIndex = -1;
        m_grid->GetEventHandler()->ProcessEvent(click);
        return;
    }
    if (m_dragColumn < 0) return;
    if (HasCapture()) ReleaseMouse();
    wxListEvent end(wxEVT_LIST_COL_END_DRAG, m_grid->GetId());
    end.SetEventObject(m_grid);
    end.m_col = m_dragColumn;
    // The gesture is over before the owner's handler runs, so the handler finds the header idle.
    m_dragColumn = -1;
    m_grid->GetEventHandler()->ProcessEvent(end);
}

void CGridHeader::EndPress()
{
    if (HasCapture()) ReleaseMouse();
    m_pressColumn = -1;
    if (m_moving) {
        m_moving = false;
        Refresh();
    }
}

void CGridHeader::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // A move that loses the mouse puts nothing elsewhere.
    m_dragColumn = -1;
    // A width already dragged stays, since OnMotion applied it at once, and no end-of-drag event
    // is sent.
    EndPress();
}

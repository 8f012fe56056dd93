/*
 * Divides its client area into tracks, one for each row and column, with a gap of kSashSize
 * between neighbours, and sizes the pane of each cell to match. CreateStatic must come first,
 * since it sets the counts the other methods check against; a pane or track info is only stored
 * until RecalcLayout runs. A press on a gap starts a drag, which rewrites the ideal of the track
 * before the gap and lays out again, so a dragged size is used by later resizes as well.
 */
#include "study/wx/lock_splitter.h"

#include <wx/cursor.h>

#include <algorithm>

bool CLockSplitterWnd::CreateStatic(wxWindow* parent, int rows, int columns, wxWindowID id)
{
    if (rows < 1 || columns < 1) return false;
    if (!wxWindow::Create(parent, id, wxDefaultPosition, parent->GetClientSize(), wxFULL_REPAINT_ON_RESIZE)) return false;
    m_rows.assign(static_cast<std::size_t>(rows), Track{});
    m_columns.assign(static_cast<std::size_t>(columns), Track{});
    m_panes.assign(static_cast<std::size_t>(rows * columns), nullptr);
    Bind(wxEVT_SIZE, &CLockSplitterWnd::OnSize, this);
    Bind(wxEVT_LEFT_DOWN, &CLockSplitterWnd::OnLeftDown, this);
    // A second press soon after the first comes as a double click; it grips the divider as well.
    Bind(wxEVT_LEFT_DCLICK, &CLockSplitterWnd::OnLeftDown, this);
    Bind(wxEVT_MOTION, &CLockSplitterWnd::OnMotion, this);
    Bind(wxEVT_LEFT_UP, &CLockSplitterWnd::OnLeftUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CLockSplitterWnd::OnCaptureLost, this);
    return true;
}

void CLockSplitterWnd::SetPane(int row, int column, wxWindow* pane)
{
    if (row < 0 || row >= GetRowCount() || column < 0 || column >= GetColumnCount()) return;
    // Cells are stored row by row: with 3 columns, row 1, column 2 is index 1 * 3 + 2 = 5. Only
    // the pointer is kept; a pane replaced here is neither hidden nor destroyed.
    m_panes[static_cast<std::size_t>(row * GetColumnCount() + column)] = pane;
}

wxWindow* CLockSplitterWnd::GetPane(int row, int column) const
{
    if (row < 0 || row >= GetRowCount() || column < 0 || column >= GetColumnCount()) return nullptr;
    return m_panes[static_cast<std::size_t>(row * GetColumnCount() + column)];
}

// The minimum limits dragging only; Distribute does not look at it, so a small window can make the
// row lower than that.
void CLockSplitterWnd::SetRowInfo(int row, int ideal, int minimum)
{
    if (row < 0 || row >= GetRowCount()) return;
    m_rows[static_cast<std::size_t>(row)].ideal = ideal;
    m_rows[static_cast<std::size_t>(row)].minimum = minimum;
}

void CLockSplitterWnd::SetColumnInfo(int column, int ideal, int minimum)
{
    if (column < 0 || column >= GetColumnCount()) return;
    m_columns[static_cast<std::size_t>(column)].ideal = ideal;
    m_columns[static_cast<std::size_t>(column)].minimum = minimum;
}

void CLockSplitterWnd::GetRowInfo(int row, int& current, int& minimum) const
{
    current = minimum = 0;
    if (row < 0 || row >= GetRowCount()) return;
    current = m_rows[static_cast<std::size_t>(row)].current;
    minimum = m_rows[static_cast<std::size_t>(row)].minimum;
}

void CLockSplitterWnd::GetColumnInfo(int column, int& current, int& minimum) const
{
    current = minimum = 0;
    if (column < 0 || column >= GetColumnCount()) return;
    current = m_columns[static_cast<std::size_t>(column)].current;
    minimum = m_columns[static_cast<std::size_t>(column)].minimum;
}

// Works from the front: with total 300 and three tracks of ideal 100, the first starts at 0, the
// second at 104 and the last at 208 with the 92 left. With total 50 they get 42, 0 and 0. The
// ideals stay unchanged, so the tracks grow back when there is room again.
void CLockSplitterWnd::Distribute(std::vector<Track>& tracks, int total)
{
    int position = 0;
    const int last = static_cast<int>(tracks.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        Track& track = tracks[static_cast<std::size_t>(i)];
        track.start = position;
        const int available = std::max(total - position, 0);
        if (i == last) {
            track.current = available;
        } else {
            // The dividers after this track keep their room.
            const int reserved = (last - i) * kSashSize;
            // The inner max keeps the upper bound from falling below 0, which std::clamp does not
            // allow.
            track.current = std::clamp(track.ideal, 0, std::max(available - reserved, 0));
        }
        position += track.current + kSashSize;
    }
}

void CLockSplitterWnd::RecalcLayout()
{
    const wxSize size = GetClientSize();
    // Distribute changes only start and current, so the comparison at the end finds just the
    // tracks that moved or changed size.
    const std::vector<Track> rows = m_rows;
    const std::vector<Track> columns = m_columns;
    Distribute(m_rows, size.y);
    Distribute(m_columns, size.x);
    for (int r = 0; r < GetRowCount(); ++r) {
        for (int c = 0; c < GetColumnCount(); ++c) {
            wxWindow* pane = GetPane(r, c);
            if (pane == nullptr) continue;
            const Track& row = m_rows[static_cast<std::size_t>(r)];
            const Track& column = m_columns[static_cast<std::size_t>(c)];
            pane->SetSize(column.start, row.start, column.current, row.current);
        }
    }
    // The dividers are painted anew where they moved; a size event that moved nothing paints nothing.
    if (m_rows != rows || m_columns != columns) Refresh();
}

// The flag is written only on a hit. Rows are tested first, so where two dividers cross the
// horizontal one is taken. A row with start 0 and height 100 has its divider at y 100 to 103.
int CLockSplitterWnd::HitTestSash(const wxPoint& point, bool& horizontal) const
{
    for (int r = 0; r + 1 < GetRowCount(); ++r) {
        const Track& row = m_rows[static_cast<std::size_t>(r)];
        const int top = row.start + row.current;
        if (point.y >= top && point.y < top + kSashSize) {
            horizontal = true;
            return r;
        }
    }
    for (int c = 0; c + 1 < GetColumnCount(); ++c) {
        const Track& column = m_columns[static_cast<std::size_t>(c)];
        const int left = column.start + column.current;
        if (point.x >= left && point.x < left + kSashSize) {
            horizontal = false;
            return c;
        }
    }
    return -1;
}

wxStockCursor CLockSplitterWnd::CursorAt(const wxPoint& point) const
{
    if (m_locked) return wxCURSOR_ARROW;
    bool horizontal = false;
    if (HitTestSash(point, horizontal) < 0) return wxCURSOR_ARROW;
    return horizontal ? wxCURSOR_SIZENS : wxCURSOR_SIZEWE;
}

void CLockSplitterWnd::OnSize(wxSizeEvent& event)
{
    RecalcLayout();
    event.Skip();
}

void CLockSplitterWnd::OnLeftDown(wxMouseEvent& event)
{
    // Locked, the press goes to the window's default handling only.
    if (m_locked) {
        event.Skip();
        return;
    }
    bool horizontal = false;
    const int sash = HitTestSash(event.GetPosition(), horizontal);
    if (sash < 0) {
        event.Skip();
        return;
    }
    m_dragSash = sash;
    m_dragHorizontal = horizontal;
    // With the mouse captured, motion and release arrive even when the pointer leaves the
    // splitter.
    CaptureMouse();
}

void CLockSplitterWnd::OnMotion(wxMouseEvent& event)
{
    SetCursor(wxCursor(CursorAt(event.GetPosition())));
    if (m_dragSash >= 0 && !m_locked) DragTo(event.GetPosition());
    event.Skip();
}

void CLockSplitterWnd::OnLeftUp(wxMouseEvent& event)
{
    if (m_dragSash >= 0) {
        // A drag under way when the splitter gets locked still ends here, but moves nothing more.
        if (!m_locked) DragTo(event.GetPosition());
        m_dragSash = -1;
        if (HasCapture()) ReleaseMouse();
    }
    event.Skip();
}

void CLockSplitterWnd::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // The capture is already gone, so the drag just ends and ReleaseMouse must not be called.
    m_dragSash = -1;
}

void CLockSplitterWnd::DragTo(const wxPoint& point)
{
    std::vector<Track>& tracks = m_dragHorizontal ? m_rows : m_columns;
    Track& before = tracks[static_cast<std::size_t>(m_dragSash)];
    const Track& after = tracks[static_cast<std::size_t>(m_dragSash + 1)];
    const int coordinate = m_dragHorizontal ? point.y : point.x;
    // The divider stays between the minimums of the two tracks beside it.
    const int highest = after.start + after.current - kSashSize - after.minimum - before.start;
    // With the track before starting at 0 and the one after ending at 200 with minimum 20, highest
    // is 200 - 4 - 20 = 176, so a pointer at 190 gives 176. When both minimums do not fit, that of
    // the track before wins.
    before.ideal = std::max(std::min(coordinate - before.start, highest), before.minimum);
    RecalcLayout();
}

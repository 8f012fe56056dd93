/*
 * Paints the whole board in one window and turns mouse and key events into calls on short-lived
 * button objects or on the file. Painting and hit-testing first bring m_rows in line with the
 * file's lesson list, then let the layout turn scroll position and pixels into rows. Refreshes go
 * the other way, from a lesson to its row and on to a rectangle to invalidate. m_rows holds plain
 * pointers to lessons the file owns, so sync before following them once lessons may have gone. The
 * file must outlive the canvas, which keeps a reference to it.
 */
#include "board/wx/board_canvas.h"

#include "board/wx/board_drawing.h"
#include "board/wx/lesson_button.h"
#include "board/wx/level_stack_button.h"
#include "board/wx/paint_region.h"
#include "model/board_selection.h"
#include "board/board_shading.h"
#include "model/lesson_row.h"
#include "model/level_stack.h"
#include "model/stack_file.h"

#include <wx/dcclient.h>
#include <wx/utils.h>

#include <algorithm>

namespace {

// Pixels that one notch of the mouse wheel scrolls: a third of a row.
constexpr int kWheelLinePixels = 20;

}  // namespace

CBoardCanvas::CBoardCanvas(wxWindow* parent, CStackFile& file, const wxPoint& position, const wxSize& size)
    : m_file(file)
{
    // OnPaint fills the background itself; with this style the system does not erase it first,
    // which would flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, wxID_ANY, position, size, wxVSCROLL | wxWANTS_CHARS | wxBORDER_NONE, wxS("boardcanvas"));
    // One scroll unit is one pixel, so ScrollToY can hand pixels straight to Scroll; a larger unit
    // would need a division there.
    SetScrollRate(0, 1);
    ShowScrollbars(wxSHOW_SB_NEVER, wxSHOW_SB_ALWAYS);
    Bind(wxEVT_PAINT, &CBoardCanvas::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CBoardCanvas::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &CBoardCanvas::OnLeftDClick, this);
    Bind(wxEVT_MOTION, &CBoardCanvas::OnMotion, this);
    Bind(wxEVT_CONTEXT_MENU, &CBoardCanvas::OnContextMenu, this);
    Bind(wxEVT_RIGHT_DOWN, [this](wxMouseEvent& event) {
        m_rightDown.control = event.ControlDown();
        m_rightDown.shift = event.ShiftDown();
        event.Skip();  // the context-menu event follows
    });
    Bind(wxEVT_MOUSEWHEEL, &CBoardCanvas::OnMouseWheel, this);
    Bind(wxEVT_KEY_DOWN, &CBoardCanvas::OnKeyDown, this);
}

// Compares the stored pointers with the file's list and rebuilds only at a difference in length,
// identity or order. Unchanged rows keep their lookups; after a rebuild m_indexed is false, and
// IndexRows makes them again when a row is next looked up.
const std::vector<CLessonRow*>& CBoardCanvas::SyncRows()
{
    const CStackFile::LessonList& lessons = m_file.GetLessons();
    bool same = lessons.size() == m_rows.size();
    if (same) {
        auto row = m_rows.begin();
        for (const auto& lesson : lessons) {
            if (lesson.get() != *row++) {
                same = false;
                break;
            }
        }
    }
    if (!same) {
        m_rows.clear();
        for (const auto& lesson : lessons) m_rows.push_back(lesson.get());
        m_indexed = false;
    }
    return m_rows;
}

void CBoardCanvas::IndexRows()
{
    if (m_indexed) return;
    m_rowOfLesson.clear();
    m_rowOfCell.clear();
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        m_rowOfLesson[m_rows[i]] = static_cast<int>(i);
        // The key is the address of the lesson's own cell object, so a selected cell leads to its
        // row without a search.
        m_rowOfCell[&m_rows[i]->GetCell()] = static_cast<int>(i);
    }
    m_indexed = true;
}

// A lesson already in the lookup gets its row as of the last sync, so after a change of order
// RecalcBoardLayout has to run before rows are asked for. The pointer is only a key here: null or
// a lesson of another file costs one walk of the list and gives -1.
int CBoardCanvas::FindRow(const CLessonRow* lesson)
{
    // The rows are walked again only for a lesson they do not know yet: the model tells about
    // thousands of lessons in a row when the colour mode changes.
    IndexRows();
    auto it = m_rowOfLesson.find(lesson);
    if (it == m_rowOfLesson.end()) {
        SyncRows();
        IndexRows();
        it = m_rowOfLesson.find(lesson);
    }
    return it != m_rowOfLesson.end() ? it->second : -1;
}

int CBoardCanvas::FindRowOfCell(const CSelectable* lessonCell)
{
    IndexRows();
    auto it = m_rowOfCell.find(lessonCell);
    if (it == m_rowOfCell.end()) {
        SyncRows();
        IndexRows();
        it = m_rowOfCell.find(lessonCell);
    }
    return it != m_rowOfCell.end() ? it->second : -1;
}

void CBoardCanvas::RecalcBoardLayout()
{
    SyncRows();
    const int count = static_cast<int>(m_rows.size());
    m_boardWidth = std::max(m_boardWidth, m_layout.GetRowWidth());
    SetVirtualSize(m_boardWidth, std::max(1, m_layout.GetBoardHeight(count)));
    // Only the rows whose lesson changed place are painted anew.
    const std::size_t rows = std::max(m_rows.size(), m_laidOut.size());
    // Runs over the longer of the old and new lists, so that rows left empty at the end are
    // cleared too: with the third of five lessons removed, rows 0 and 1 stay and rows 2 to 4 are
    // repainted.
    for (std::size_t i = 0; i < rows; ++i) {
        if (i < m_rows.size() && i < m_laidOut.size() && m_rows[i] == m_laidOut[i]) continue;
        RefreshBoardRect(m_layout.GetRowRect(static_cast<int>(i)));
    }
    m_laidOut.assign(m_rows.begin(), m_rows.end());
}

int CBoardCanvas::GetScrollY() const
{
    int unitX = 0;
    int unitY = 0;
    GetScrollPixelsPerUnit(&unitX, &unitY);
    return GetViewStart().y * std::max(unitY, 1);
}

void CBoardCanvas::ScrollToY(int y)
{
    const int limit = std::max(0, GetVirtualSize().y - GetClientSize().y);
    // -1 leaves the horizontal position alone. A board shorter than the view has a limit of 0 and
    // stays at the top.
    Scroll(-1, std::clamp(y, 0, limit));
}

void CBoardCanvas::ScrollFocusIntoView()
{
    const CLevelStack* focused = CBoardSelection::Instance().GetFocused();
    // The selection is not tied to this board: its focus may lie in another file.
    if (focused == nullptr || focused->GetFile() != &m_file) return;
    const int row = FindRow(focused->GetLesson());
    if (row < 0) return;
    const tessra::Rect rect = m_layout.GetRowRect(row);
    const int y = GetScrollY();
    const int target = ScrollToShowRow(y, GetClientSize().y, rect.top, rect.bottom);
    if (target != y) ScrollToY(target);
}

bool CBoardCanvas::HandleKey(int keyCode, bool shift, bool control)
{
    switch (keyCode) {
    case WXK_LEFT: m_file.StepFocusLevel(false, shift, control); return true;
    case WXK_RIGHT: m_file.StepFocusLevel(true, shift, control); return true;
    case WXK_UP:
        m_file.StepFocusLesson(false, shift, control);
        ScrollFocusIntoView();
        return true;
    case WXK_DOWN:
        m_file.StepFocusLesson(true, shift, control);
        ScrollFocusIntoView();
        return true;
    default: return false;
    }
}

wxRect CBoardCanvas::GetRowClientRect(int row) const
{
    return ToWxRect(m_layout.GetRowRect(row).Offset(0, -GetScrollY()));
}

wxRect CBoardCanvas::GetCellClientRect(int row, int cell) const
{
    return ToWxRect(m_layout.GetCellRect(row, cell).Offset(0, -GetScrollY()));
}

void CBoardCanvas::RefreshBoardRect(const tessra::Rect& boardRect)
{
    const wxRect rect = ToWxRect(boardRect.Offset(0, -GetScrollY()));
    // Rows out of sight are left alone: thousands of them change at once when the mode changes.
    if (rect.Intersects(wxRect(GetClientSize()))) RefreshRect(rect, false);
}

void CBoardCanvas::RefreshLesson(const CLessonRow& lesson)
{
    const int row = FindRow(&lesson);
    if (row >= 0) RefreshBoardRect(m_layout.GetRowRect(row));
}

void CBoardCanvas::RefreshCaption(const CLessonRow& lesson)
{
    const int row = FindRow(&lesson);
    if (row >= 0) RefreshBoardRect(m_layout.GetCellRect(row, 0));
}

void CBoardCanvas::RefreshStack(const CLevelStack& stack)
{
    const int row = FindRow(stack.GetLesson());
    const int level = stack.GetLevel();
    // GetCellRect clamps the cell number, so without the level check a level out of range would
    // repaint the caption or the last stack instead.
    if (row >= 0 && level >= 1 && level <= CLessonRow::kLevels) RefreshBoardRect(m_layout.GetCellRect(row, level));
}

// Makes a new button for each call, placed where the row now stands in the window. The caller owns
// it and the mouse handlers drop it after one event, so nothing that must last can be kept in it.
std::unique_ptr<CSelStackButton> CBoardCanvas::ButtonAt(const wxPoint& point)
{
    // While the button is held the canvas sees the mouse beyond its edges too: rows scrolled out
    // of sight are not under it.
    if (!wxRect(GetClientSize()).Contains(point)) return nullptr;
    // The hit's row number becomes an index into m_rows, so the count given to HitTest must be
    // current.
    SyncRows();
    const int scrollY = GetScrollY();
    const BoardHit hit = m_layout.HitTest(point.x, point.y + scrollY, static_cast<int>(m_rows.size()));
    if (hit.kind == BoardHit::Kind::Nothing) return nullptr;
    CLessonRow* row = m_rows[static_cast<std::size_t>(hit.row)];
    if (hit.kind == BoardHit::Kind::Stack) {
        // A level without a stack falls through to the lesson button, which takes the whole row as
        // its rectangle.
        if (CLevelStack* stack = row->FindStack(hit.level)) {
            auto button = std::make_unique<CLevelStackButton>(stack, stack->GetCaption());
            button->Create(this, m_layout.GetCellRect(hit.row, hit.level).Offset(0, -scrollY));
            return button;
        }
    }
    auto button = std::make_unique<CLessonButton>(row);
    button->Create(this, m_layout.GetRowRect(hit.row).Offset(0, -scrollY));
    return button;
}

void CBoardCanvas::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    SyncRows();
    const int scrollY = GetScrollY();
    // Each rectangle of the update region on its own: two stacks far apart repaint two cells, not
    // every row between them.
    for (const wxRect& area : PaintRectangles(dc, GetUpdateRegion())) {
        // The board beneath the rows; a fill without outline stops one pixel short.
        tessra::Rect background = tessra::FromWxRect(area);
        ++background.right;
        ++background.bottom;
        FillWithoutOutline(dc, background, BoardColors::Get().window);
        PaintBoardRows(dc, m_rows, m_layout, scrollY, area, this, &m_stats);
    }
}

void CBoardCanvas::OnLeftDown(wxMouseEvent& event)
{
    // Brings the arrow keys here after a click.
    SetFocus();
    if (auto button = ButtonAt(event.GetPosition())) button->OnLButtonDown(ButtonMouseOf(event));
}

void CBoardCanvas::OnLeftDClick(wxMouseEvent& event)
{
    if (auto button = ButtonAt(event.GetPosition())) button->OnLButtonDblClk(ButtonMouseOf(event));
}

void CBoardCanvas::OnMotion(wxMouseEvent& event)
{
    if (!event.LeftIsDown()) return;
    if (auto button = ButtonAt(event.GetPosition())) button->OnMouseMove(ButtonMouseOf(event));
}

void CBoardCanvas::OnContextMenu(wxContextMenuEvent& event)
{
    wxPoint screen = event.GetPosition();
    wxPoint client;
    const bool fromMouse = screen != wxDefaultPosition;
    if (!fromMouse) {
        // From the keyboard: the menu of the focused stack, at its cell.
        const CLevelStack* focused = CBoardSelection::Instance().GetFocused();
        // Without a focused stack of this file the row is -1, and the view's top left corner
        // stands in for the cell.
        const int row = focused != nullptr && focused->GetFile() == &m_file ? FindRow(focused->GetLesson()) : -1;
        const wxRect cell = row >= 0 ? GetCellClientRect(row, focused->GetLevel()) : wxRect();
        client = row >= 0 ? cell.GetPosition() + wxPoint(cell.width / 2, cell.height / 2) : wxPoint(0, 0);
        screen = ClientToScreen(client);
    } else {
        client = ScreenToClient(screen);
    }
    ButtonMouse mouse;
    mouse.point = client;
    // The keys held when the button went down (a menu key asks the keyboard now).
    mouse.control = fromMouse ? m_rightDown.control : wxGetKeyState(WXK_CONTROL);
    mouse.shift = fromMouse ? m_rightDown.shift : wxGetKeyState(WXK_SHIFT);
    if (auto button = ButtonAt(client)) button->OnContextMenu(screen, mouse);
    else if (m_backgroundMenu) m_backgroundMenu(screen);
}

void CBoardCanvas::OnMouseWheel(wxMouseEvent& event)
{
    const int delta = std::max(event.GetWheelDelta(), 1);
    // Multiplied before dividing so that part of a notch can count: a rotation of 40 with delta
    // 120 and 3 lines gives 1 line, or 20 pixels. A positive rotation scrolls towards the top.
    const int lines = event.GetWheelRotation() * std::max(event.GetLinesPerAction(), 1) / delta;
    ScrollToY(GetScrollY() - lines * kWheelLinePixels);
}

void CBoardCanvas::OnKeyDown(wxKeyEvent& event)
{
    // Keys not handled here go on to the default handling.
    if (!HandleKey(event.GetKeyCode(), event.ShiftDown(), event.ControlDown())) event.Skip();
}

/*
 * Shows the header row as one window in which the file button, the legend and the level headers
 * are drawn objects, while the main button is a real child window. Mouse events are resolved to a
 * drawn button by position and handed on with the pressed modifier keys. Keys go to a handler set
 * from outside, and a context menu beside the buttons goes to the background handler. The drawn
 * buttons' rectangles share one vertical offset, which painting and hit testing both rely on.
 */
#include "board/wx/header_row_window.h"

#include "board/wx/board_bitmaps.h"
#include "board/wx/board_drawing.h"
#include "controls/wx/arrow_bitmap_button.h"
#include "board/board_layout.h"
#include "model/header_row.h"
#include "model/stack_file.h"

#include <wx/dcclient.h>
#include <wx/utils.h>

namespace {

// Right and bottom are exclusive, so a point on the border between two neighbouring buttons
// belongs to just one of them.
bool Contains(const tessra::Rect& rect, const wxPoint& point)
{
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

}  // namespace

CHeaderRowWindow::CHeaderRowWindow(wxWindow* parent, CStackFile& file, const wxPoint& position, const wxSize& size)
    : m_fileButton(file.GetHeaderRow())
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // wxWANTS_CHARS lets keys such as Tab, Enter and the arrows reach OnKeyDown instead of being
    // used for dialog navigation.
    Create(parent, wxID_ANY, position, size, wxWANTS_CHARS | wxBORDER_NONE, wxS("headerrow"));
    SetBackgroundColour(ToWxColour(BoardColors::Get().window));

    // The header row stands kRowGap below the window's top.
    CHeaderRow& header = *file.GetHeaderRow();
    const int top = BoardLayout::kRowGap;
    // Spans the whole header row, including the space where other buttons lie. OnPaint and
    // ButtonAt depend on this for their order.
    m_fileButton.Create(this, {0, top, header.GetWidth(), top + header.GetHeight()});
    m_legend.SetColorModeParameter(header.GetColorModes());
    m_legend.SetShowModeName(true);
    m_legend.SetStackFile(&file);
    m_legend.Create(this, header.GetLegendRect().Offset(0, top));
    for (int level = 1; level <= CLessonRow::kLevels; ++level) {
        auto button = std::make_unique<CLevelHeaderButton>(&file, level);
        button->Create(this, header.GetLevelHeaderRect(level).Offset(0, top));
        // Levels count from 1, the array from 0: level 1 is stored at index 0. The array owns the
        // buttons.
        m_levelHeaders[static_cast<std::size_t>(level - 1)] = std::move(button);
    }

    RegisterBoardBitmaps();
    // A child window, so wx destroys it together with this one; the pointer must not be deleted
    // here.
    m_mainButton = new CArrowBitmapButton(this, CHeaderRow::kMainButtonId, wxString::FromUTF8(CHeaderRow::kMainButtonCaption),
                                          wxDefaultPosition);
    m_mainButton->LoadBitmaps("IDB_MENU_UP", "IDB_MENU_DOWN", "IDB_MENU_UP", "IDB_MENU_UP");
    m_mainButton->SetTransparentColor(0xFFFFFF);
    // The size must be settled before it is read below, where the button is aligned to the lower
    // right corner of its cell: a cell ending at 100 and a button 24 wide give x = 76.
    m_mainButton->SizeToContent();
    const tessra::Rect cell = header.GetMainButtonCell().Offset(0, top);
    const wxSize buttonSize = m_mainButton->GetSize();
    m_mainButton->Move(cell.right - buttonSize.x, cell.bottom - buttonSize.y);

    Bind(wxEVT_PAINT, &CHeaderRowWindow::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CHeaderRowWindow::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &CHeaderRowWindow::OnLeftDClick, this);
    Bind(wxEVT_CONTEXT_MENU, &CHeaderRowWindow::OnContextMenu, this);
    // Notes the modifier keys at the press, because the context-menu event carries none and the
    // keys may be released before it comes.
    Bind(wxEVT_RIGHT_DOWN, [this](wxMouseEvent& event) {
        m_rightDown.control = event.ControlDown();
        m_rightDown.shift = event.ShiftDown();
        event.Skip();  // the context-menu event follows
    });
    Bind(wxEVT_KEY_DOWN, &CHeaderRowWindow::OnKeyDown, this);
    Bind(wxEVT_BUTTON, &CHeaderRowWindow::OnMainButton, this, CHeaderRow::kMainButtonId);
}

int CHeaderRowWindow::GetHeaderHeight()
{
    // A header row without a file is enough to ask for the height, so this works before any window
    // exists. The gap counts twice, once above the row and once below it.
    const CHeaderRow header(nullptr);
    return header.GetHeight() + 2 * BoardLayout::kRowGap;
}

void CHeaderRowWindow::RefreshLevelHeader(int level)
{
    if (level >= 1 && level <= CLessonRow::kLevels) GetLevelHeader(level).Invalidate();
}

CSelStackButton* CHeaderRowWindow::ButtonAt(const wxPoint& point)
{
    // The file button covers the full row and is therefore asked last; asked earlier, it would
    // take the clicks meant for the legend and the level headers.
    if (Contains(m_legend.GetRect(), point)) return &m_legend;
    for (const auto& header : m_levelHeaders) {
        if (Contains(header->GetRect(), point)) return header.get();
    }
    if (Contains(m_fileButton.GetRect(), point)) return &m_fileButton;
    return nullptr;
}

void CHeaderRowWindow::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const wxRect box = GetUpdateRegion().GetBox();
    // FillWithoutOutline drops the last column and row, so one is added to each: a box at 10 with
    // width 5 is passed as 10 to 16 and fills 10 to 14.
    FillWithoutOutline(dc, {box.x, box.y, box.x + box.width + 1, box.y + box.height + 1}, BoardColors::Get().window);
    // Drawn before the others and without a test against the update box, since the legend and the
    // level headers go on top of its area.
    m_fileButton.DrawItem(dc);
    if (Intersects(m_legend.GetRect(), box)) m_legend.DrawItem(dc);
    for (const auto& header : m_levelHeaders) {
        if (Intersects(header->GetRect(), box)) header->DrawItem(dc);
    }
}

void CHeaderRowWindow::OnLeftDown(wxMouseEvent& event)
{
    // Taken before the button acts, so keys work from here on wherever in the header the click
    // fell.
    SetFocus();
    if (CSelStackButton* button = ButtonAt(event.GetPosition())) button->OnLButtonDown(ButtonMouseOf(event));
}

void CHeaderRowWindow::OnLeftDClick(wxMouseEvent& event)
{
    if (CSelStackButton* button = ButtonAt(event.GetPosition())) button->OnLButtonDblClk(ButtonMouseOf(event));
}

void CHeaderRowWindow::OnContextMenu(wxContextMenuEvent& event)
{
    wxPoint screen = event.GetPosition();
    // A menu asked for by keyboard comes with wxDefaultPosition; the window's upper left corner
    // then stands in for the mouse position, also for finding the button.
    const bool fromMouse = screen != wxDefaultPosition;
    if (!fromMouse) screen = ClientToScreen(wxPoint(0, 0));
    ButtonMouse mouse;
    mouse.point = ScreenToClient(screen);
    // The keys held when the button went down (a menu key asks the keyboard now).
    mouse.control = fromMouse ? m_rightDown.control : wxGetKeyState(WXK_CONTROL);
    mouse.shift = fromMouse ? m_rightDown.shift : wxGetKeyState(WXK_SHIFT);
    if (CSelStackButton* button = ButtonAt(mouse.point)) button->OnContextMenu(screen, mouse);
    else if (m_backgroundMenu) m_backgroundMenu(screen);
}

void CHeaderRowWindow::OnKeyDown(wxKeyEvent& event)
{
    // A key that nobody handled is skipped, so that wx goes on processing it.
    if (!m_keyHandler || !m_keyHandler(event.GetKeyCode(), event.ShiftDown(), event.ControlDown())) event.Skip();
}

void CHeaderRowWindow::OnMainButton(wxCommandEvent&)
{
    // The main button has no menu of its own; it opens the one of the file button.
    m_fileButton.ShowFileMenu();
}

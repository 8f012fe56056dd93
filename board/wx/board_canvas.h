#pragma once
// CBoardCanvas: the vertically scrolling area of a document's board on which the lesson rows lie,
// one under the other. It is one window for the whole board: it paints only the rows and buttons
// that its update region meets, and hands the mouse to the button under it by hit-testing the
// layout (also while the left button is held, when the window system sends every move to the
// window that was pressed). The second click of a quick pair reaches the button as its double
// click, not as another press, as with the window system's own buttons: a stack learns or tests,
// the other buttons do nothing. The arrow keys move the stack focus.

#include "board/wx/board_painter.h"
#include "board/wx/sel_stack_button.h"
#include "board/board_layout.h"

#include <wx/scrolwin.h>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class CLessonRow;
class CLevelStack;
class CStackFile;

class CBoardCanvas : public wxScrolledCanvas {
public:
    CBoardCanvas(wxWindow* parent, CStackFile& file, const wxPoint& position = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize);

    CStackFile& GetFile() const { return m_file; }
    const BoardLayout& GetLayout() const { return m_layout; }

    // Takes the file's lessons as they now stand: the scroll area follows the rows (its width never
    // shrinks), and the rows whose lesson changed place are painted anew.
    void RecalcBoardLayout();
    // Scrolls just far enough to show the focused stack's row whole.
    void ScrollFocusIntoView();
    int GetScrollY() const;
    void ScrollToY(int y);

    // The arrow keys: Left and Right move the focus to the neighbouring level, Up and Down to the
    // same level of the neighbouring lesson (and scroll it into view); Shift spans the rectangle.
    // True when the key was one of them.
    bool HandleKey(int keyCode, bool shift, bool control);

    // The row of a lesson, -1 when it is not on the board; the rectangle of a row's cell (0 the
    // caption cell, 1 to 5 the stacks) in client coordinates.
    int FindRow(const CLessonRow* lesson);
    int FindRowOfCell(const CSelectable* lessonCell);
    wxRect GetCellClientRect(int row, int cell) const;
    wxRect GetRowClientRect(int row) const;

    // Paints anew: a whole lesson row, its caption, one stack.
    void RefreshLesson(const CLessonRow& lesson);
    void RefreshCaption(const CLessonRow& lesson);
    void RefreshStack(const CLevelStack& stack);

    // The button under a point of the client area, placed in this window; null outside every row.
    std::unique_ptr<CSelStackButton> ButtonAt(const wxPoint& point);

    // The menu of the board outside the buttons (the view's), at a screen point.
    void SetBackgroundMenuHandler(std::function<void(const wxPoint&)> handler) { m_backgroundMenu = std::move(handler); }

    // What the paints since the last reset drew.
    const BoardPaintStats& GetPaintStats() const { return m_stats; }
    void ResetPaintStats() { m_stats = {}; }

    bool AcceptsFocus() const override { return true; }

private:
    // The keys held at the last right-button press, for the context menu that follows it.
    struct Modifiers {
        bool control = false;
        bool shift = false;
    };

    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftDClick(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);

    // The file's lessons in board order, walked afresh (lessons come and go between layouts).
    const std::vector<CLessonRow*>& SyncRows();
    // Makes the lookups of the rows again when the rows changed.
    void IndexRows();
    void RefreshBoardRect(const tessra::Rect& boardRect);

    CStackFile& m_file;
    BoardLayout m_layout;
    int m_boardWidth = 10;
    std::vector<CLessonRow*> m_rows;
    std::vector<const CLessonRow*> m_laidOut;  // the rows of the last layout, compared only
    bool m_indexed = false;  // the lookups below are those of m_rows
    std::unordered_map<const CLessonRow*, int> m_rowOfLesson;
    std::unordered_map<const CSelectable*, int> m_rowOfCell;
    std::function<void(const wxPoint&)> m_backgroundMenu;
    BoardPaintStats m_stats;
    Modifiers m_rightDown;
};

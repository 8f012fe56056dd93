#pragma once
// CLockSplitterWnd: a static splitter of rows x columns of panes whose dividers can be locked.
// Every row but the last takes its ideal height, every column but the last its ideal width; the
// last row and column take what is left. Unlocked, the user drags a divider and the splitter shows
// the resize cursor over it; locked, dragging does nothing and no resize cursor appears.
//
// The panes are windows made as children of the splitter and placed with SetPane.

#include <wx/window.h>

#include <vector>

class CLockSplitterWnd : public wxWindow {
public:
    static constexpr int kSashSize = 4;

    CLockSplitterWnd() = default;
    bool CreateStatic(wxWindow* parent, int rows, int columns, wxWindowID id = wxID_ANY);

    void SetPane(int row, int column, wxWindow* pane);
    wxWindow* GetPane(int row, int column) const;
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }

    void SetRowInfo(int row, int ideal, int minimum);
    void SetColumnInfo(int column, int ideal, int minimum);
    // The current height of a row / width of a column, and its minimum.
    void GetRowInfo(int row, int& current, int& minimum) const;
    void GetColumnInfo(int column, int& current, int& minimum) const;
    // Places the panes anew.
    void RecalcLayout();

    void SetLocked(int locked) { m_locked = locked != 0; }
    bool IsLocked() const { return m_locked; }

    // The divider under a point of the splitter: the row (horizontal divider) or column (vertical
    // divider) before it; -1 when there is none.
    int HitTestSash(const wxPoint& point, bool& horizontal) const;
    // The cursor the splitter shows at a point: a resize cursor over a divider while unlocked, the
    // normal cursor otherwise.
    wxStockCursor CursorAt(const wxPoint& point) const;

private:
    struct Track {
        int ideal = 0;
        int minimum = 0;
        int current = 0;
        int start = 0;

        bool operator==(const Track&) const = default;
    };

    static void Distribute(std::vector<Track>& tracks, int total);
    void OnSize(wxSizeEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void DragTo(const wxPoint& point);

    std::vector<Track> m_rows;
    std::vector<Track> m_columns;
    std::vector<wxWindow*> m_panes;  // row by row
    bool m_locked = false;
    int m_dragSash = -1;
    bool m_dragHorizontal = false;
};

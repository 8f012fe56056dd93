#pragma once
// The header row of the grid list control: the column titles in the grid's display order, the sort
// arrow of the sorted column and the borders that the mouse drags to change a column's width. A
// click on a title, also the second of a quick pair, reaches the grid's owner as
// wxEVT_LIST_COL_CLICK when the button is released over it; a border drag sends wxEVT_LIST_COL_END_DRAG when it ends. Where the grid lets its
// columns move, a title dragged sideways follows the mouse, a mark shows where it will land, and
// releasing it there moves its column.

#include <wx/imaglist.h>
#include <wx/window.h>

#include <vector>

class CGridListCtrl;

struct GridColumn {
    wxString heading;
    int width = 80;
    int image = -1;  // the header image shown beside the title; -1 none
};

class CGridHeader : public wxWindow {
public:
    explicit CGridHeader(CGridListCtrl* grid);

    // The header's images: the sort arrows, ascending, descending, ascending by length and
    // descending by length, 16 x 16 each, drawn here.
    static wxImageList* CreateSortArrowImages();
    void SetImageList(wxImageList* images) { m_images = images; }

    // Horizontal scroll offset of the grid's body, in pixels.
    void SetScrollX(int x);
    int GetHeaderHeight() const;

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    // The column whose right border lies under x (within a few pixels), or -1.
    int BorderAt(int x) const;
    int ColumnAt(int x) const;
    // The left edge of a column's title in the header's client coordinates.
    int TitleLeft(int column) const;
    // The display position of the pressed title.
    int PressPosition() const;
    // The display position the dragged title lands at when it is released now.
    int MoveTarget() const;
    void DrawTitle(wxDC& dc, const GridColumn& info, const wxRect& rect, int flags);
    void EndPress();

    CGridListCtrl* m_grid;
    wxImageList* m_images = nullptr;
    int m_scrollX = 0;
    int m_dragColumn = -1;  // the column whose width the mouse drags
    int m_dragStartX = 0;
    int m_dragStartWidth = 0;
    int m_pressColumn = -1;  // the column whose title the mouse pressed
    int m_pressX = 0;
    int m_grabOffset = 0;    // where in its title the mouse holds it
    bool m_moving = false;   // the pressed title is dragged to another place
    int m_moveX = 0;
};

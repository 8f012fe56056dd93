#pragma once
// The header row of the grid list control: the column titles, the sort arrow of the sorted column
// and the borders that the mouse drags to change a column's width. A click on a title reaches the
// grid's owner as wxEVT_LIST_COL_CLICK; a drag sends wxEVT_LIST_COL_END_DRAG when it ends.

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

    CGridListCtrl* m_grid;
    wxImageList* m_images = nullptr;
    int m_scrollX = 0;
    int m_dragColumn = -1;
    int m_dragStartX = 0;
    int m_dragStartWidth = 0;
};

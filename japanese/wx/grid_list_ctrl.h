#pragma once
// CGridListCtrl: the list of every entry window (the find dialog, the entry editor, the dictionary
// and kanji windows). It draws every cell itself, each column in its own font through its own text
// drawer, so that Japanese and Latin columns both look right, and draws only the rows in view, so
// that a list of every entry of a large document stays quick.
//
// Columns 0-3 hold an entry's four texts (entry, reading, translation, comment), which the hover
// tip shows; columns 4-6 belong to the owner, and column 4 is drawn in the colours that
// GetCellBkColor and GetCellTextColor give.
//
// Rows: the owner hands over each row's item data and image, and either its texts (kept packed in
// the row) or nothing, when the owner answers for the texts itself through a CGridCellSource.
// Texts are bytes in the code page of their column's font.
//
// Two views: report (a header with sort arrows; a keyboard-current column when the grid is
// editable) and list (the first column only, flowing top to bottom, then across).
//
// Columns keep their index wherever they are shown: the owners address them by index, while the
// header, the mouse and the keys go by the display order, which the user changes by dragging a
// header to another place (from CreateHoverTip on, as the list controls of entries allow).
//
// Events, to the grid's parent (they propagate from the grid): wxEVT_LIST_COL_CLICK for a header
// click (the owner calls OnColumnClick to sort); wxEVT_LIST_BEGIN_LABEL_EDIT when a cell is to be
// edited (row, column, cell text; the owner makes a CInPlaceEdit as a child of the grid and calls
// EditCell); wxEVT_LIST_ITEM_SELECTED, _DESELECTED, _FOCUSED and _ACTIVATED (double click).
// A right click first selects the clicked row when it lies outside the selection (else the
// selection stays) and focuses it; then wxEVT_CONTEXT_MENU follows for the owner's menu.

#include "base/wx/font.h"
#include "controls/grid_column_order.h"
#include "controls/grid_rows.h"
#include "controls/grid_sort.h"
#include "controls/hover_tip_place.h"
#include "controls/menu_types.h"
#include "controls/wx/text_drawer.h"
#include "japanese/wx/grid_header.h"
#include "japanese/wx/hover_tip_dlg.h"

#include <wx/imaglist.h>
#include <wx/listbase.h>
#include <wx/timer.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CGridListCtrl : public wxWindow {
public:
    static constexpr int kFontColumns = 7;
    static constexpr int kColorColumn = 4;
    static constexpr int kHoverDelayMs = 500;
    // The height of the fonts of columns 4-6.
    static constexpr int kOwnerColumnFontHeight = 14;
    // While the hover tip shows, how often the grid looks whether the mouse is still over it (a
    // menu or a window move holds the mouse, and the grid hears nothing of it leaving).
    static constexpr int kTipWatchMs = 100;
    enum class View { Report, List };

    // The fonts of columns 0-3 (null: the general font of the language support); columns 4-6 get a
    // western font of their own (from the general font's settings), which the owner may replace.
    explicit CGridListCtrl(std::shared_ptr<const tessra::Font> font0 = nullptr,
                           std::shared_ptr<const tessra::Font> font1 = nullptr,
                           std::shared_ptr<const tessra::Font> font2 = nullptr,
                           std::shared_ptr<const tessra::Font> font3 = nullptr);
    ~CGridListCtrl() override;
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);

    // Called once after Create, before the grid is first drawn: makes the hover tip, the text
    // drawers and the row height, and stores how the grid edits.
    bool CreateHoverTip(bool editable, bool tabMovesColumn, bool forwardKeys);
    void SetColumnFont(int column, std::shared_ptr<const tessra::Font> font);
    // The column's texts are in this code page rather than in the one of its font: kCodePageUtf8
    // for a column whose texts come from several code pages (each part read from its own). They
    // are drawn in the column's font. 0: the font's code page again.
    void SetColumnCodePage(int column, int codePage);
    // The code page of the column's texts.
    int GetColumnCodePage(int column) const;
    const tessra::Font* GetColumnFont(int column) const;
    // The font of the keyboard-current column; null when none.
    const tessra::Font* GetCurrentColumnValue() const;
    // The rows' image list (16 x 16; not owned) and the header's sort arrows; answers the rows'
    // previous image list.
    wxImageList* InitHeaderImages(wxImageList* rowImages);

    // Columns.
    int InsertColumn(int column, const wxString& heading, int width = 80);
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    const GridColumn& GetColumn(int column) const { return m_columns[static_cast<std::size_t>(column)]; }
    int GetColumnWidth(int column) const;
    void SetColumnWidth(int column, int width);
    // Column 0 as wide as the text in the font, plus a margin.
    void FitFirstColumnToText(const std::string& text, const tessra::Font* font);
    // The column indexes in display order.
    const std::vector<int>& GetColumnOrder() const { return m_order.Order(); }
    // The column shown at a display position moves to another position (an open cell editor
    // ends first). False when nothing moved.
    bool MoveColumn(int fromPosition, int toPosition);
    // The header's titles can be dragged to another place.
    bool CanMoveColumns() const { return m_columnsMovable; }

    // Rows. A row index of GetItemCount() (or more) appends. Answers the new row's index.
    int InsertItem(int row, const std::vector<std::string>& texts, std::uintptr_t itemData = 0, int image = -1);
    // A row whose texts the cell source answers for.
    int InsertItem(int row, std::uintptr_t itemData, int image = -1);
    void SetCellSource(const tessra::CGridCellSource* source);
    // Room for at least that many rows. A list that fills in batches asks at every batch: the room
    // grows at least to twice what it was, so that the rows are not moved at each batch.
    void ReserveItems(std::size_t count);
    // Deletes every selected row in one pass; the others keep their order. The focus stays on its
    // row, or moves to the row that followed a deleted one (the last row when none did); an anchor
    // on a deleted row is dropped. Answers the number of rows deleted.
    int DeleteSelectedItems();
    void DeleteAllItems();
    int GetItemCount() const { return static_cast<int>(m_rows.size()); }
    std::string_view GetItemText(int row, int column) const;
    void SetItemText(int row, int column, std::string_view text);
    std::uintptr_t GetItemData(int row) const;
    void SetItemData(int row, std::uintptr_t data);
    void RefreshItem(int row);

    // Selection and focus.
    bool IsItemSelected(int row) const;
    void SelectItem(int row, bool select = true);
    int GetFirstSelected() const { return GetNextSelected(-1); }
    int GetNextSelected(int after) const;
    int GetSelectedItemCount() const;
    int GetFocusedItem() const { return m_focusRow; }
    void Focus(int row);  // focuses, selects (only it) and scrolls into view
    // Moves the focus to the row (-1: none); the selection stays as it is.
    void SetFocusRow(int row);
    void EnsureVisible(int row);
    int GetTopItem() const;
    int GetCountPerPage() const;

    View GetView() const { return m_view; }
    void SetView(View view);

    void SetCurrentColumn(int column);
    int GetCurrentColumn() const { return m_currentColumn; }
    void EnableHoverTip(bool enable) { m_hoverTipEnabled = enable; }
    void SetSuppressTimer(bool suppress) { m_suppressTimer = suppress; }
    void SetStackButton(wxWindow* button) { m_stackButton = button; }
    wxWindow* GetStackButton() const { return m_stackButton; }
    bool IsEditable() const { return m_editable; }
    CHoverTipDlg* GetHoverTip() const { return m_hoverTip; }
    int GetRowHeight() const { return m_rowHeight; }

    // Editing: the owner's editor (a child of the grid) over a cell. False when the row does not
    // exist, the column is not below the column count or the column is narrower than 5 pixels.
    bool EditCell(wxWindow* editor, int row, int column);
    // Asks the parent to edit the current column's cell of the row.
    void BeginCellEdit(int row);
    void EnsureColumnVisible(int column);

    // Sorting.
    virtual void SortByColumn(int column, int state, bool showArrow);
    void OnColumnClick(int column);
    void SortByFrequency(int column);
    void UpdateSortArrows(bool show);
    void ClearSort();
    bool IsSortColumn(int column) const { return column == m_sortColumn; }
    int GetSortState() const { return m_sortState; }

    // The colours of the coloured column 4.
    virtual COLORREF GetCellTextColor(int row, COLORREF background);
    virtual COLORREF GetCellBkColor(int row);

    // The cell under a point of the grid's client area (report view only): false when none.
    bool CellFromPoint(const wxPoint& point, int& row, int& column) const;
    // The rectangle of a cell in the grid's client area.
    wxRect GetCellRect(int row, int column) const;
    // Draws the rows that lie in the area (client coordinates) into the device context.
    void PaintRows(wxDC& dc, const wxRect& area);

protected:
    // For a derived grid's own sort: the rows in the order of the records, and the sort column and
    // state that the header's arrow shows.
    void ApplyOrder(const std::vector<tessra::CGridSortItem>& order);
    void SetSortColumnState(int column, int state)
    {
        m_sortColumn = column;
        m_sortState = state;
    }

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnScroll(wxScrollWinEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftDClick(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnHoverTimer(wxTimerEvent& event);
    void OnTipWatch(wxTimerEvent& event);
    void OnTopLevelActivate(wxActivateEvent& event);

    void UpdateRowHeight();
    void UpdateScrollbars();
    void RowsChanged(int fromRow);
    void LayoutHeader();
    void ScrollTo(int topRow, int scrollX);
    wxRect BodyRect() const;
    int TotalColumnWidth() const;
    int ColumnLeft(int column) const;
    int RowsPerListColumn() const;
    int ListItemWidth() const;
    int RowAt(const wxPoint& point) const;
    void PaintCell(wxDC& dc, int row, int column, const wxRect& cell, bool focusedRow);
    void SendListEvent(wxEventType type, int row, int column = 0, std::string_view text = {});
    void ClickRow(int row, const wxMouseEvent& event);
    void HideHoverTip();
    void ShowHoverTip();
    // The mouse is over the grid and no other window holds it.
    bool PointerOverGrid() const;
    // The hover tip's id of the cell under the pointer; 0 for none.
    std::int64_t HoverIdAtPointer() const;
    // The rightmost screen column where a tip begins: the grid's right edge less a scroll bar.
    int TipRightLimit() const;
    // Hears when the grid's top-level window is deactivated.
    void WatchTopLevel();

    int m_currentColumn = 0;
    int m_sortState = 0;
    int m_sortColumn = -1;
    wxWindow* m_stackButton = nullptr;
    CHoverTipDlg* m_hoverTip = nullptr;
    bool m_hoverTipEnabled = true;
    bool m_suppressTimer = false;
    int m_firstColumnWidth = 0;
    bool m_editable = false;
    bool m_tabMovesColumn = false;
    bool m_forwardKeys = false;
    std::unique_ptr<wxImageList> m_headerImages;
    wxImageList* m_rowImages = nullptr;
    std::array<std::unique_ptr<CTextDrawer>, kFontColumns> m_drawers;
    std::array<std::shared_ptr<const tessra::Font>, kFontColumns> m_fonts;
    std::array<int, kFontColumns> m_textCodePages{};  // 0: the font's

    View m_view = View::Report;
    std::vector<GridColumn> m_columns;
    tessra::CGridColumnOrder m_order;
    bool m_columnsMovable = false;
    std::vector<tessra::GridRow> m_rows;
    const tessra::CGridCellSource* m_source = nullptr;
    CGridHeader* m_header = nullptr;
    bool m_scrollbarsPending = false;
    int m_rowHeight = 20;
    int m_topRow = 0;
    int m_scrollX = 0;
    int m_focusRow = -1;
    int m_anchorRow = -1;
    wxTimer m_hoverTimer;
    wxTimer m_tipWatch;
    wxWeakRef<wxWindow> m_watchedTop;
    std::int64_t m_hoverId = 0;
    tessra::HoverTipPlace m_tipPlace;
};

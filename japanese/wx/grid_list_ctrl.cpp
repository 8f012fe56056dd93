/*
 * Shows rows of byte texts as a report of columns under a CGridHeader or as a flowing list of
 * first-column cells, with selection, sorting, cell editing and a delayed hover tip. Rows are
 * addressed by their index in m_rows; m_columns holds the columns by index, while m_order says in
 * which order they are shown. UpdateScrollbars clamps the scroll position and keeps the header in
 * step. User actions reach the owner as wxListEvents, and EditCell places the editor for a cell.
 * Create must come first; CreateHoverTip then makes the drawers that painting text needs.
 */
#include "japanese/wx/grid_list_ctrl.h"

#include "base/code_page.h"
#include "base/wx/wx_rect.h"
#include "controls/grid_rules.h"
#include "controls/hover_tip_place.h"
#include "japanese/wx/in_place_edit.h"
#include "controls/wx/menu_wx_convert.h"
#include "japanese/wx/language_support.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/toplevel.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kCellPaddingX = 5;
constexpr int kCellPaddingY = 2;
constexpr int kDrawerMargin = 2;
constexpr int kImageSize = 16;
constexpr unsigned kCellFormat = kDtSingleLine | kDtVCenter | kDtNoPrefix | kDtEndEllipsis;

wxColour System(wxSystemColour index)
{
    return wxSystemSettings::GetColour(index);
}

// The bytes go through UTF-8 on their way from the code page to a wxString; the length is passed
// along, so the text need not end in a null.
wxString CellWxText(int codePage, std::string_view text)
{
    const std::string utf8 = tessra::CodePageToUtf8(codePage, std::string(text));
    return wxString::FromUTF8(utf8.data(), utf8.size());
}

// Keypad keys count as their main-block twins. Keys without a GridKey of their own, such as Page
// Up, become Other and are left to the switch in OnKeyDown.
tessra::GridKey GridKeyOf(int keyCode)
{
    switch (keyCode) {
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT: return tessra::GridKey::Left;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT: return tessra::GridKey::Right;
    case WXK_TAB: return tessra::GridKey::Tab;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER: return tessra::GridKey::Return;
    case WXK_F2: return tessra::GridKey::F2;
    case WXK_UP:
    case WXK_NUMPAD_UP: return tessra::GridKey::Up;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN: return tessra::GridKey::Down;
    default: return tessra::GridKey::Other;
    }
}

// A sunken double frame around the current cell.
void DrawSunkenFrame(wxDC& dc, wxRect rect)
{
    const auto frame = [&dc](const wxRect& r, const wxColour& topLeft, const wxColour& bottomRight) {
        dc.SetPen(wxPen(topLeft));
        dc.DrawLine(r.x, r.GetBottom(), r.x, r.y);
        dc.DrawLine(r.x, r.y, r.GetRight(), r.y);
        dc.SetPen(wxPen(bottomRight));
        dc.DrawLine(r.GetRight(), r.y, r.GetRight(), r.GetBottom());
        // wxDC does not draw the end point of a line, so the bottom line runs to r.x - 1 to cover
        // the corner at r.x.
        dc.DrawLine(r.GetRight(), r.GetBottom(), r.x - 1, r.GetBottom());
    };
    frame(rect, System(wxSYS_COLOUR_BTNSHADOW), System(wxSYS_COLOUR_BTNFACE));
    rect.Deflate(1);
    frame(rect, System(wxSYS_COLOUR_3DDKSHADOW), System(wxSYS_COLOUR_BTNHIGHLIGHT));
}

}  // namespace

CGridListCtrl::CGridListCtrl(std::shared_ptr<const tessra::Font> font0, std::shared_ptr<const tessra::Font> font1,
                             std::shared_ptr<const tessra::Font> font2, std::shared_ptr<const tessra::Font> font3)
    : m_hoverTimer(this), m_tipWatch(this)
{
    // A font not given falls back to the general font. The columns after the first four get fonts
    // made from the settings at a fixed height. The window itself does not exist before Create.
    const std::shared_ptr<CLanguageSupport> support = GetLanguageSupport();
    std::shared_ptr<const tessra::Font> given[] = {std::move(font0), std::move(font1), std::move(font2), std::move(font3)};
    for (std::size_t i = 0; i < 4; ++i) m_fonts[i] = given[i] ? given[i] : support->GetGeneralFont();
    for (std::size_t i = 4; i < kFontColumns; ++i) {
        auto font = std::make_shared<tessra::Font>();
        support->CreateFontFromSettings(*font, kOwnerColumnFontHeight);
        m_fonts[i] = font;
    }
}

CGridListCtrl::~CGridListCtrl()
{
    m_hoverTimer.Stop();
    m_tipWatch.Stop();
    // The top-level window can outlive the grid, so the activation handler is taken off it here.
    // The pointer is null when no tip was ever shown.
    if (m_watchedTop) m_watchedTop->Unbind(wxEVT_ACTIVATE, &CGridListCtrl::OnTopLevelActivate, this);
    if (m_hoverTip != nullptr) m_hoverTip->Destroy();
}

bool CGridListCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
{
    // The style suits wxAutoBufferedPaintDC in OnPaint, which fills the whole body itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxWindow::Create(parent, id, pos, size, wxWANTS_CHARS | wxHSCROLL | wxVSCROLL | wxBORDER_THEME,
                          wxS("GridListCtrl"))) {
        return false;
    }
    // The header is a child window, so it can only be made once the grid's own window exists.
    // Until then m_header is null, which the layout methods check for.
    m_header = new CGridHeader(this);
    Bind(wxEVT_PAINT, &CGridListCtrl::OnPaint, this);
    Bind(wxEVT_SIZE, &CGridListCtrl::OnSize, this);
    for (const auto& type :
         {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP, wxEVT_SCROLLWIN_LINEDOWN,
          wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN, wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE}) {
        Bind(type, &CGridListCtrl::OnScroll, this);
    }
    Bind(wxEVT_MOUSEWHEEL, &CGridListCtrl::OnWheel, this);
    Bind(wxEVT_LEFT_DOWN, &CGridListCtrl::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &CGridListCtrl::OnLeftDClick, this);
    Bind(wxEVT_RIGHT_DOWN, &CGridListCtrl::OnRightDown, this);
    Bind(wxEVT_MOTION, &CGridListCtrl::OnMotion, this);
    Bind(wxEVT_LEAVE_WINDOW, &CGridListCtrl::OnLeave, this);
    Bind(wxEVT_KEY_DOWN, &CGridListCtrl::OnKeyDown, this);
    Bind(wxEVT_KILL_FOCUS, &CGridListCtrl::OnKillFocus, this);
    // Two timers share this window as their owner; the ids bring each to its own handler.
    Bind(wxEVT_TIMER, &CGridListCtrl::OnHoverTimer, this, m_hoverTimer.GetId());
    Bind(wxEVT_TIMER, &CGridListCtrl::OnTipWatch, this, m_tipWatch.GetId());
    LayoutHeader();
    return true;
}

// Sets up the grid after Create: the tip window, the drawers of all font columns and the key
// behaviour. A second call keeps the tip that exists and only applies the new settings.
bool CGridListCtrl::CreateHoverTip(bool editable, bool tabMovesColumn, bool forwardKeys)
{
    if (m_hoverTip == nullptr) {
        m_hoverTip = new CHoverTipDlg(this);
        m_hoverTip->Hide();
    }
    // Setting each font again makes its drawer and hands the font to the tip, so this must follow
    // the creation of the tip.
    for (int column = 0; column < kFontColumns; ++column) SetColumnFont(column, m_fonts[static_cast<std::size_t>(column)]);
    m_editable = editable;
    m_tabMovesColumn = tabMovesColumn;
    m_forwardKeys = forwardKeys;
    m_columnsMovable = true;
    return true;
}

// Replaces a column's font together with everything that depends on it: the drawer, the tip's
// field and the row height. Columns outside the font range are ignored.
void CGridListCtrl::SetColumnFont(int column, std::shared_ptr<const tessra::Font> font)
{
    if (column < 0 || column >= kFontColumns) return;
    const auto index = static_cast<std::size_t>(column);
    m_fonts[index] = std::move(font);
    // A code page fixed through SetColumnCodePage wins; with 0 the language support chooses the
    // drawer by the font.
    const int codePage = m_textCodePages[index];
    m_drawers[index] = codePage != 0 ? std::make_unique<CTextDrawer>(codePage)
                                     : GetLanguageSupport()->CreateTextDrawer(m_fonts[index].get(), 0);
    if (column < tessra::kHoverTipFields && m_hoverTip != nullptr) m_hoverTip->SetFieldFont(column, m_fonts[index]);
    UpdateRowHeight();
}

void CGridListCtrl::SetColumnCodePage(int column, int codePage)
{
    if (column < 0 || column >= kFontColumns) return;
    m_textCodePages[static_cast<std::size_t>(column)] = codePage;
    // Passing the column its own font again rebuilds the drawer with the new code page. Code page
    // 0 returns the choice to the language support.
    SetColumnFont(column, m_fonts[static_cast<std::size_t>(column)]);
}

const tessra::Font* CGridListCtrl::GetColumnFont(int column) const
{
    if (column < 0 || column >= kFontColumns) return nullptr;
    return m_fonts[static_cast<std::size_t>(column)].get();
}

// Answers the font of the current column, or null when no column is current (-1).
const tessra::Font* CGridListCtrl::GetCurrentColumnValue() const
{
    return GetColumnFont(m_currentColumn);
}

// Installs the images drawn beside the first column and gives back the list used before. The grid
// keeps only the pointer to rowImages, so the list must live as long as the grid uses it.
wxImageList* CGridListCtrl::InitHeaderImages(wxImageList* rowImages)
{
    wxImageList* previous = m_rowImages;
    m_rowImages = rowImages;
    // The grid owns the arrow images and the header holds a plain pointer to them, so the header
    // must get the new pointer whenever the list is replaced.
    m_headerImages.reset(CGridHeader::CreateSortArrowImages());
    m_header->SetImageList(m_headerImages.get());
    UpdateRowHeight();
    return previous;
}

// The row must hold the text of each entry font with its padding, and the image if there is one.
// The result is never below 8, because many methods divide by m_rowHeight.
void CGridListCtrl::UpdateRowHeight()
{
    // The tallest of the entry fonts, with room around it; registered so that the language support
    // keeps it while the grid lives.
    int tallest = 0;
    for (std::size_t i = 0; i < tessra::kHoverTipFields; ++i) {
        if (m_fonts[i] && m_fonts[i]->IsOk()) tallest = std::max(tallest, std::abs(m_fonts[i]->GetLogFont().height));
    }
    char key[48];
    // The address of the grid makes the key its own, so two grids do not share a row font.
    std::snprintf(key, sizeof key, "GridListCtrl_Row%p", static_cast<const void*>(this));
    std::shared_ptr<tessra::Font> rowFont = GetLanguageSupport()->GetRegisteredFont(key);
    GetLanguageSupport()->CreateGeneralFont(*rowFont, tallest + 8);
    int height = 0;
    if (rowFont->IsOk()) GetTextExtent(wxS("Ag"), nullptr, &height, nullptr, nullptr, &rowFont->GetWxFont());
    for (std::size_t i = 0; i < tessra::kHoverTipFields; ++i) {
        int columnHeight = 0;
        if (m_fonts[i] && m_fonts[i]->IsOk()) {
            GetTextExtent(wxS("Ag"), nullptr, &columnHeight, nullptr, nullptr, &m_fonts[i]->GetWxFont());
        }
        // Padding above and below and one pixel of frame on each side: a text 20 pixels high asks
        // for a row of 26.
        height = std::max(height, columnHeight + 2 * kCellPaddingY + 2);
    }
    if (m_rowImages != nullptr) height = std::max(height, kImageSize + 2);
    m_rowHeight = std::max(height, 8);
    UpdateScrollbars();
    Refresh();
}

// Columns.

int CGridListCtrl::InsertColumn(int column, const wxString& heading, int width)
{
    // An index out of range is moved to the nearest end: 9 in a grid of three columns becomes 3
    // and appends. The answer is the index really used.
    column = std::clamp(column, 0, GetColumnCount());
    m_columns.insert(m_columns.begin() + column, GridColumn{heading, width, -1});
    m_order.Insert(column);
    UpdateScrollbars();
    Refresh();
    m_header->Refresh();
    return column;
}

int CGridListCtrl::GetColumnWidth(int column) const
{
    // An index that names no column has width 0, so callers can add widths up without checking.
    if (column < 0 || column >= GetColumnCount()) return 0;
    return m_columns[static_cast<std::size_t>(column)].width;
}

void CGridListCtrl::SetColumnWidth(int column, int width)
{
    if (column < 0 || column >= GetColumnCount()) return;
    // A width of 0 hides the column, since PaintRows skips it. The scroll bars follow because the
    // total width has changed.
    m_columns[static_cast<std::size_t>(column)].width = std::max(0, width);
    UpdateScrollbars();
    Refresh();
    m_header->Refresh();
}

void CGridListCtrl::FitFirstColumnToText(const std::string& text, const tessra::Font* font)
{
    wxClientDC dc(this);
    if (font != nullptr && font->IsOk()) dc.SetFont(font->GetWxFont());
    const std::unique_ptr<CTextDrawer> drawer = GetLanguageSupport()->CreateTextDrawer(font, 0);
    // kDtCalcRect only measures: the drawer replaces the starting size of 100 by the extent of the
    // text. A text 60 pixels wide makes the column 75.
    wxRect rect(0, 0, 100, 100);
    drawer->DrawText(dc, rect, text, kDtCalcRect);
    m_firstColumnWidth = rect.width + 15;
    SetColumnWidth(0, m_firstColumnWidth);
}

int CGridListCtrl::TotalColumnWidth() const
{
    int total = 0;
    for (const GridColumn& column : m_columns) total += column.width;
    return total;
}

// The left edge in unscrolled pixels, found by adding the widths of the columns shown before this
// one. GetCellRect and EnsureColumnVisible take the scroll offset into account themselves.
int CGridListCtrl::ColumnLeft(int column) const
{
    int left = 0;
    for (const int shown : m_order.Order()) {
        if (shown == column) break;
        left += GetColumnWidth(shown);
    }
    return left;
}

bool CGridListCtrl::MoveColumn(int fromPosition, int toPosition)
{
    if (!m_order.Move(fromPosition, toPosition)) return false;
    // An open cell editor would stand over another column now: its edit ends.
    for (wxWindow* child : GetChildren()) {
        if (child != m_header && !child->IsTopLevel()) {
            // Taking the focus to the grid takes it away from the editor. The header and top-level
            // children such as dialogs are passed over.
            SetFocus();
            break;
        }
    }
    HideHoverTip();
    Refresh();
    m_header->Refresh();
    return true;
}

// Rows.

int CGridListCtrl::InsertItem(int row, const std::vector<std::string>& texts, std::uintptr_t itemData, int image)
{
    // A row beyond the end is appended and a negative one goes to the front. The answer is the
    // index really used.
    row = std::clamp(row, 0, GetItemCount());
    tessra::GridRow added;
    added.itemData = itemData;
    added.cells = tessra::GridCells(texts);
    added.image = image;
    m_rows.insert(m_rows.begin() + row, std::move(added));
    // Focus and anchor name rows by index, so they move down with their rows: with the focus on
    // row 4, an insertion at row 2 makes it 5.
    if (m_focusRow >= row) ++m_focusRow;
    if (m_anchorRow >= row) ++m_anchorRow;
    RowsChanged(row);
    return row;
}

int CGridListCtrl::InsertItem(int row, std::uintptr_t itemData, int image)
{
    // A row without texts of its own shows what the cell source gives for its itemData.
    return InsertItem(row, std::vector<std::string>(), itemData, image);
}

void CGridListCtrl::SetCellSource(const tessra::CGridCellSource* source)
{
    // The source is not owned and must stay alive while it is set. Null makes rows without texts
    // empty again.
    m_source = source;
    Refresh();
}

void CGridListCtrl::ReserveItems(std::size_t count)
{
    // Growing to at least twice the capacity keeps repeated small requests cheap: with room for
    // 100, a request for 101 reserves 200, so the next ones need no new allocation.
    if (count > m_rows.capacity()) m_rows.reserve(std::max(count, 2 * m_rows.capacity()));
}

// Deletes the selected rows in one pass and answers how many went. Focus and anchor must be worked
// out first, while the rows still stand at their old indexes.
int CGridListCtrl::DeleteSelectedItems()
{
    const int first = GetFirstSelected();
    if (first < 0) return 0;
    const auto isSelected = [](const tessra::GridRow& row) { return row.selected; };
    // A row's new index: its old one less the deleted rows above it.
    const auto newIndex = [this, &isSelected](int row) {
        const auto end = m_rows.begin() + std::min(row, GetItemCount());
        return row - static_cast<int>(std::count_if(m_rows.begin(), end, isSelected));
    };
    // With rows 1 and 3 selected, a focus on row 4 becomes 2. A focus on the deleted row 3 also
    // becomes 2, the row that moves into its place.
    if (m_focusRow >= 0) m_focusRow = newIndex(m_focusRow);
    // A deleted anchor is dropped, so the next Shift click acts as a plain click.
    if (m_anchorRow >= 0) m_anchorRow = IsItemSelected(m_anchorRow) ? -1 : newIndex(m_anchorRow);
    const auto kept = std::remove_if(m_rows.begin(), m_rows.end(), isSelected);
    const int deleted = static_cast<int>(m_rows.end() - kept);
    m_rows.erase(kept, m_rows.end());
    // If the last rows went, the focus moves up to the new last row; with no rows left this gives
    // -1.
    m_focusRow = std::min(m_focusRow, GetItemCount() - 1);
    HideHoverTip();
    RowsChanged(first);
    return deleted;
}

void CGridListCtrl::DeleteAllItems()
{
    // Rows vanish without deselection events. UpdateScrollbars then brings the horizontal offset
    // into range.
    m_rows.clear();
    m_focusRow = -1;
    m_anchorRow = -1;
    m_topRow = 0;
    HideHoverTip();
    UpdateScrollbars();
    Refresh();
}

std::string_view CGridListCtrl::GetItemText(int row, int column) const
{
    if (row < 0 || row >= GetItemCount()) return {};
    const tessra::GridRow& item = m_rows[static_cast<std::size_t>(row)];
    // Texts stored in the row win over the source. The view returned points into storage held
    // elsewhere, so it must be used before that text changes.
    if (!item.cells.IsEmpty() || m_source == nullptr) return item.cells.Get(column);
    return m_source->GetCellText(item.itemData, column);
}

void CGridListCtrl::SetItemText(int row, int column, std::string_view text)
{
    if (row < 0 || row >= GetItemCount()) return;
    tessra::GridRow& item = m_rows[static_cast<std::size_t>(row)];
    if (item.cells.IsEmpty() && m_source != nullptr) {
        // The owner holds the texts: it changed its own, the grid only redraws.
        RefreshItem(row);
        return;
    }
    item.cells.Set(column, text);
    RefreshItem(row);
}

std::uintptr_t CGridListCtrl::GetItemData(int row) const
{
    return row >= 0 && row < GetItemCount() ? m_rows[static_cast<std::size_t>(row)].itemData : 0;
}

void CGridListCtrl::SetItemData(int row, std::uintptr_t data)
{
    if (row >= 0 && row < GetItemCount()) m_rows[static_cast<std::size_t>(row)].itemData = data;
}

void CGridListCtrl::RefreshItem(int row)
{
    // Callers pass m_focusRow unchecked; -1 is simply ignored here.
    if (row < 0 || row >= GetItemCount()) return;
    if (m_view == View::List) {
        RefreshRect(GetCellRect(row, 0));
        return;
    }
    const wxRect body = BodyRect();
    // Report rows are redrawn over the full width. The intersection keeps the area off the header
    // when the row is scrolled out above.
    RefreshRect(wxRect(body.x, body.y + (row - m_topRow) * m_rowHeight, body.width, m_rowHeight).Intersect(body));
}

void CGridListCtrl::RowsChanged(int fromRow)
{
    // Filling a list adds many rows at once: the scroll bars follow once, when the program is idle.
    if (!m_scrollbarsPending) {
        // The flag lets one queued call serve a whole fill: 10000 inserts in a row queue a single
        // update.
        m_scrollbarsPending = true;
        CallAfter([this] {
            m_scrollbarsPending = false;
            UpdateScrollbars();
        });
    }
    // Only a row in view is drawn again. A fill asks this for every row: the window's outer height,
    // which wx keeps, bounds the rows in view, where the client area would ask GTK for the style's
    // borders and the scroll bars each time (under a window manager dearer than the row itself).
    const int rowsInView = std::max(1, GetSize().y / m_rowHeight);
    // One row more than fits is counted, for the one cut off at the bottom edge. In the list view
    // the body is redrawn wherever the change happened.
    if (m_view == View::List || fromRow < m_topRow + rowsInView + 1) RefreshRect(BodyRect());
}

// Selection and focus.

bool CGridListCtrl::IsItemSelected(int row) const
{
    return row >= 0 && row < GetItemCount() && m_rows[static_cast<std::size_t>(row)].selected;
}

void CGridListCtrl::SelectItem(int row, bool select)
{
    // Setting the state a row already has does nothing, so an event is sent only for a real
    // change.
    if (row < 0 || row >= GetItemCount() || m_rows[static_cast<std::size_t>(row)].selected == select) return;
    m_rows[static_cast<std::size_t>(row)].selected = select;
    RefreshItem(row);
    SendListEvent(select ? wxEVT_LIST_ITEM_SELECTED : wxEVT_LIST_ITEM_DESELECTED, row);
}

int CGridListCtrl::GetNextSelected(int after) const
{
    // Passing -1 starts at the first row, and the answer -1 ends a walk over the selection.
    for (int row = std::max(after + 1, 0); row < GetItemCount(); ++row) {
        if (m_rows[static_cast<std::size_t>(row)].selected) return row;
    }
    return -1;
}

int CGridListCtrl::GetSelectedItemCount() const
{
    return static_cast<int>(std::count_if(m_rows.begin(), m_rows.end(), [](const tessra::GridRow& r) { return r.selected; }));
}

// Moves the focus without touching the selection. Both the old and the new row are redrawn, and
// clearing the focus with -1 sends no event.
void CGridListCtrl::SetFocusRow(int row)
{
    if (row == m_focusRow) return;
    const int old = m_focusRow;
    m_focusRow = row;
    RefreshItem(old);
    RefreshItem(row);
    if (row >= 0) SendListEvent(wxEVT_LIST_ITEM_FOCUSED, row);
}

void CGridListCtrl::Focus(int row)
{
    if (row < 0 || row >= GetItemCount()) return;
    // The other rows are deselected before this one is selected, so the owner hears of the
    // deselections first. A row already selected stays so without a new event.
    for (int selected = GetFirstSelected(); selected != -1; selected = GetNextSelected(selected)) {
        if (selected != row) SelectItem(selected, false);
    }
    SetFocusRow(row);
    SelectItem(row, true);
    m_anchorRow = row;
    EnsureVisible(row);
}

void CGridListCtrl::EnsureVisible(int row)
{
    if (row < 0 || row >= GetItemCount()) return;
    if (m_view == View::List) {
        const int perColumn = RowsPerListColumn();
        // Rows run down each column first: with 10 to a column, row 25 stands in the third column,
        // whose left edge is two item widths in.
        const int left = (row / perColumn) * ListItemWidth();
        const int width = BodyRect().width;
        if (left < m_scrollX) {
            ScrollTo(m_topRow, left);
        } else if (left + ListItemWidth() > m_scrollX + width) {
            ScrollTo(m_topRow, left + ListItemWidth() - width);
        }
        return;
    }
    const int page = std::max(1, BodyRect().height / m_rowHeight);
    if (row < m_topRow) {
        ScrollTo(row, m_scrollX);
    } else if (row >= m_topRow + page) {
        // Scrolls only as far as needed, so the row becomes the last full one: with 10 rows to a
        // page, row 12 gives top row 3.
        ScrollTo(row - page + 1, m_scrollX);
    }
}

int CGridListCtrl::GetTopItem() const
{
    // The list view scrolls sideways only, so its top row counts as 0.
    return m_view == View::Report ? m_topRow : 0;
}

int CGridListCtrl::GetCountPerPage() const
{
    return std::max(1, BodyRect().height / m_rowHeight);
}

void CGridListCtrl::SetView(View view)
{
    if (view == m_view) return;
    m_view = view;
    // The two views scroll by different measures, so an old position means nothing in the new one
    // and both offsets start at 0.
    m_topRow = 0;
    m_scrollX = 0;
    LayoutHeader();
    UpdateScrollbars();
    Refresh();
}

void CGridListCtrl::SetCurrentColumn(int column)
{
    // No range check is made here; -1 stands for no current column, and BeginCellEdit refuses a
    // column that does not exist.
    m_currentColumn = column;
    RefreshItem(m_focusRow);
}

// Geometry.

wxRect CGridListCtrl::BodyRect() const
{
    const wxSize client = GetClientSize();
    // Only the report gives room to the header; in the list view the body begins at the top of the
    // client area.
    const int top = m_view == View::Report && m_header != nullptr ? m_header->GetSize().y : 0;
    return wxRect(0, top, client.x, std::max(0, client.y - top));
}

int CGridListCtrl::RowsPerListColumn() const
{
    return std::max(1, BodyRect().height / m_rowHeight);
}

int CGridListCtrl::ListItemWidth() const
{
    // The minimum keeps the width usable as a divisor in RowAt even when the first column is 0
    // wide.
    return std::max(16, GetColumnWidth(0));
}

void CGridListCtrl::LayoutHeader()
{
    if (m_header == nullptr) return;
    const bool report = m_view == View::Report;
    m_header->Show(report);
    if (report) m_header->SetSize(0, 0, GetClientSize().x, m_header->GetHeaderHeight());
    m_header->SetScrollX(m_scrollX);
}

// Brings the scroll position into the range that rows, columns and window size allow, then shows
// it in the bars and the header. Callers may therefore set any position first and call this after.
void CGridListCtrl::UpdateScrollbars()
{
    if (m_header == nullptr) return;
    const wxRect body = BodyRect();
    if (m_view == View::Report) {
        const int page = std::max(1, body.height / m_rowHeight);
        // With 100 rows and 20 to a page the top row is at most 80, so the last page stays full.
        // Fewer rows than a page give 0.
        m_topRow = std::clamp(m_topRow, 0, std::max(0, GetItemCount() - page));
        m_scrollX = std::clamp(m_scrollX, 0, std::max(0, TotalColumnWidth() - body.width));
        SetScrollbar(wxVERTICAL, m_topRow, page, GetItemCount());
        SetScrollbar(wxHORIZONTAL, m_scrollX, body.width, TotalColumnWidth());
    } else {
        // Rounded up: 25 rows with 10 to a column need 3 columns.
        const int columns = (GetItemCount() + RowsPerListColumn() - 1) / RowsPerListColumn();
        const int total = columns * ListItemWidth();
        m_scrollX = std::clamp(m_scrollX, 0, std::max(0, total - body.width));
        // A range of 0 takes the vertical bar away.
        SetScrollbar(wxVERTICAL, 0, 0, 0);
        SetScrollbar(wxHORIZONTAL, m_scrollX, body.width, total);
    }
    m_header->SetScrollX(m_scrollX);
}

// Accepts positions out of range and lets UpdateScrollbars clamp them. Work follows only if the
// clamped position differs from the old one, so a scroll past the end costs no redraw.
void CGridListCtrl::ScrollTo(int topRow, int scrollX)
{
    const int oldTop = m_topRow;
    const int oldX = m_scrollX;
    m_topRow = topRow;
    m_scrollX = scrollX;
    UpdateScrollbars();
    if (m_topRow == oldTop && m_scrollX == oldX) return;
    // The cells moved under the pointer: the tip and its pending delay belonged to another cell.
    HideHoverTip();
    m_hoverTimer.Stop();
    m_hoverId = 0;
    // Children (an open editor) move with the cells.
    for (wxWindow* child : GetChildren()) {
        if (child != m_header && !child->IsTopLevel()) {
            // The shift uses the clamped positions: going from top row 5 to 8 with rows 20 high
            // moves an editor up by 60 pixels, just like its cell.
            child->Move(child->GetPosition() + wxPoint(oldX - m_scrollX, (oldTop - m_topRow) * m_rowHeight));
        }
    }
    RefreshRect(BodyRect());
}

// The cell's place in client coordinates, which may lie outside the visible body. In the list view
// the column is ignored, as an item has just one cell.
wxRect CGridListCtrl::GetCellRect(int row, int column) const
{
    const wxRect body = BodyRect();
    if (m_view == View::List) {
        const int perColumn = RowsPerListColumn();
        return wxRect(body.x + (row / perColumn) * ListItemWidth() - m_scrollX,
                      body.y + (row % perColumn) * m_rowHeight, ListItemWidth(), m_rowHeight);
    }
    return wxRect(body.x + ColumnLeft(column) - m_scrollX, body.y + (row - m_topRow) * m_rowHeight,
                  GetColumnWidth(column), m_rowHeight);
}

int CGridListCtrl::RowAt(const wxPoint& point) const
{
    const wxRect body = BodyRect();
    if (!body.Contains(point)) return -1;
    int row = -1;
    if (m_view == View::List) {
        const int column = (point.x - body.x + m_scrollX) / ListItemWidth();
        const int inColumn = (point.y - body.y) / m_rowHeight;
        // The strip below the last full line holds no row; without this check a click there would
        // hit the first row of the next column.
        if (inColumn >= RowsPerListColumn()) return -1;
        row = column * RowsPerListColumn() + inColumn;
    } else {
        // The area to the right of the last column belongs to no row.
        if (point.x - body.x + m_scrollX >= TotalColumnWidth()) return -1;
        row = m_topRow + (point.y - body.y) / m_rowHeight;
    }
    return row < GetItemCount() ? row : -1;
}

// Finds the cell of a report under a point. Callers must go by the answer: on false the row and
// column may be left as they were or hold a value that names no cell.
bool CGridListCtrl::CellFromPoint(const wxPoint& point, int& row, int& column) const
{
    if (m_view != View::Report) return false;
    row = RowAt(point);
    if (row < 0) return false;
    const int x = point.x - BodyRect().x + m_scrollX;
    int left = 0;
    for (const int shown : m_order.Order()) {
        const int width = GetColumnWidth(shown);
        if (x >= left && x < left + width) {
            column = shown;
            return true;
        }
        left += width;
    }
    column = GetColumnCount();
    return false;
}

int CGridListCtrl::GetColumnCodePage(int column) const
{
    // A column without a drawer, as before CreateHoverTip, is read as Western text.
    if (column < 0 || column >= kFontColumns || !m_drawers[static_cast<std::size_t>(column)]) {
        return tessra::kCodePageWestern;
    }
    return m_drawers[static_cast<std::size_t>(column)]->GetCodePage();
}

// Painting.

COLORREF CGridListCtrl::GetCellTextColor(int, COLORREF)
{
    // Black, the text colour PaintCell uses in the colour column. It is handed the background from
    // GetCellBkColor, so that the text can be chosen to suit it.
    return 0;
}

COLORREF CGridListCtrl::GetCellBkColor(int)
{
    return 0xFFFFFF;
}

void CGridListCtrl::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    // Only the box around the damaged area is painted, so redrawing one row stays cheap in a long
    // list.
    PaintRows(dc, GetUpdateRegion().GetBox());
}

void CGridListCtrl::PaintRows(wxDC& dc, const wxRect& area)
{
    const wxRect body = BodyRect().Intersect(area);
    dc.SetPen(*wxTRANSPARENT_PEN);
    // The background is cleared first, so the area below the last row and beside the last column
    // needs no painting of its own.
    dc.SetBrush(wxBrush(System(wxSYS_COLOUR_WINDOW)));
    dc.DrawRectangle(body);
    if (body.IsEmpty() || m_rows.empty()) return;
    wxDCClipper clip(dc, body);
    const bool focused = HasFocus();
    if (m_view == View::List) {
        for (int row = 0; row < GetItemCount(); ++row) {
            const wxRect cell = GetCellRect(row, 0);
            // Item columns run from left to right with the row index, so the first one past the
            // right edge ends the walk.
            if (cell.x > body.GetRight()) break;
            if (cell.Intersects(body)) PaintCell(dc, row, 0, cell, focused && row == m_focusRow);
        }
        return;
    }
    const wxRect all = BodyRect();
    // Only rows that touch the area are visited: with top row 10 and rows 20 high, an area
    // starting 45 pixels into the body begins with row 12.
    const int first = m_topRow + (body.y - all.y) / m_rowHeight;
    const int last = std::min(GetItemCount() - 1, m_topRow + (body.GetBottom() - all.y) / m_rowHeight);
    for (int row = first; row <= last; ++row) {
        for (const int column : m_order.Order()) {
            const wxRect cell = GetCellRect(row, column);
            // The columns come in display order, so nothing after this one can be visible either.
            if (cell.x > body.GetRight()) break;
            if (cell.GetRight() < body.x || cell.width <= 0) continue;
            PaintCell(dc, row, column, cell, row == m_focusRow);
        }
    }
}

void CGridListCtrl::PaintCell(wxDC& dc, int row, int column, const wxRect& cell, bool focusedRow)
{
    const bool selected = IsItemSelected(row);
    wxRect rect = cell;
    if (column == 0 && m_rowImages != nullptr) {
        // The image stands left of the first column's text.
        dc.SetBrush(wxBrush(System(wxSYS_COLOUR_WINDOW)));
        // The strip under the image keeps the window colour also in a selected row; the row's fill
        // starts to the right of it.
        dc.DrawRectangle(wxRect(rect.x, rect.y, kImageSize + 2, rect.height));
        const int image = m_rows[static_cast<std::size_t>(row)].image;
        if (image >= 0 && image < m_rowImages->GetImageCount()) {
            m_rowImages->Draw(image, dc, rect.x + 1, rect.y + (rect.height - kImageSize) / 2, wxIMAGELIST_DRAW_TRANSPARENT);
        }
        rect.x += kImageSize + 2;
        rect.width -= kImageSize + 2;
    }
    // The colours are chosen in order of rank: the colour column's own, then the focused row of an
    // editable grid that has the focus, then the selection, then the plain window. A selected row
    // that is also focused thus shows the button colour there.
    const bool coloured = column == kColorColumn && m_view == View::Report;
    COLORREF background = 0;
    wxColour fill;
    wxColour text = System(wxSYS_COLOUR_WINDOWTEXT);
    if (coloured) {
        background = GetCellBkColor(row);
        fill = tessra::ToWxColour(background);
        text = tessra::ToWxColour(GetCellTextColor(row, background));
    } else if (m_editable && focusedRow && HasFocus()) {
        fill = System(wxSYS_COLOUR_BTNFACE);
    } else if (selected) {
        fill = System(wxSYS_COLOUR_HIGHLIGHT);
        text = System(wxSYS_COLOUR_HIGHLIGHTTEXT);
    } else {
        fill = System(wxSYS_COLOUR_WINDOW);
    }
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(fill));
    dc.DrawRectangle(rect);

    const std::string_view cellText = GetItemText(row, column);
    // Columns beyond the last font share the last font and its drawer.
    const int fontColumn = std::min(column, kFontColumns - 1);
    const tessra::Font* font = m_fonts[static_cast<std::size_t>(fontColumn)].get();
    CTextDrawer* drawer = m_drawers[static_cast<std::size_t>(fontColumn)].get();
    if (!cellText.empty() && drawer != nullptr) {
        wxRect textRect = rect;
        textRect.Deflate(kCellPaddingX, kCellPaddingY);
        if (font != nullptr && font->IsOk()) dc.SetFont(font->GetWxFont());
        dc.SetTextForeground(text);
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        drawer->DrawCell(dc, textRect, std::string(cellText), kCellFormat, kDrawerMargin, kDrawerMargin);
    }
    // The frame comes last, so that neither the fill nor the text covers it.
    if (m_editable && focusedRow && HasFocus() && column == m_currentColumn && m_view == View::Report) {
        DrawSunkenFrame(dc, rect);
    }
}

// Scrolling and mouse.

void CGridListCtrl::OnSize(wxSizeEvent& event)
{
    // The header is laid out first, because the scroll ranges come from the body left below it.
    LayoutHeader();
    UpdateScrollbars();
    Refresh();
    event.Skip();
}

void CGridListCtrl::OnScroll(wxScrollWinEvent& event)
{
    // Using the scroll bars takes the focus to the grid, and so away from an open cell editor.
    if (!HasFocus()) SetFocus();
    const bool vertical = event.GetOrientation() == wxVERTICAL;
    // Vertical positions count rows, horizontal ones pixels; a step sideways is 20 pixels.
    const int line = vertical ? 1 : 20;
    const int page = vertical ? GetCountPerPage() : BodyRect().width;
    int position = vertical ? m_topRow : m_scrollX;
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_SCROLLWIN_TOP) {
        position = 0;
    } else if (type == wxEVT_SCROLLWIN_BOTTOM) {
        // This asks for more than the end; ScrollTo brings it back to the last full page.
        position = vertical ? GetItemCount() : TotalColumnWidth();
    } else if (type == wxEVT_SCROLLWIN_LINEUP) {
        position -= line;
    } else if (type == wxEVT_SCROLLWIN_LINEDOWN) {
        position += line;
    } else if (type == wxEVT_SCROLLWIN_PAGEUP) {
        position -= page;
    } else if (type == wxEVT_SCROLLWIN_PAGEDOWN) {
        position += page;
    } else {
        position = event.GetPosition();
    }
    if (vertical && m_view == View::Report) {
        ScrollTo(position, m_scrollX);
    } else if (!vertical) {
        ScrollTo(m_topRow, position);
    }
}

void CGridListCtrl::OnWheel(wxMouseEvent& event)
{
    // Turning away from the user is positive in wx and must scroll up, hence the minus: one notch
    // of 120 at 3 lines gives -3.
    const int lines = -event.GetWheelRotation() / std::max(1, event.GetWheelDelta()) * event.GetLinesPerAction();
    if (m_view == View::Report && event.GetWheelAxis() == wxMOUSE_WHEEL_VERTICAL) {
        ScrollTo(m_topRow + lines, m_scrollX);
    } else {
        ScrollTo(m_topRow, m_scrollX + lines * 20);
    }
    // Another row stands under the resting pointer now: its tip comes after the delay.
    m_hoverId = HoverIdAtPointer();
    if (m_hoverId != 0) m_hoverTimer.StartOnce(kHoverDelayMs);
}

// Applies the usual rules for modifiers to a click. Ctrl is tested first, so it also decides when
// Shift is held with it.
void CGridListCtrl::ClickRow(int row, const wxMouseEvent& event)
{
    if (row < 0) {
        // A click beside the rows clears the selection.
        if (!event.ControlDown()) {
            for (int selected = GetFirstSelected(); selected != -1; selected = GetNextSelected(selected)) {
                SelectItem(selected, false);
            }
        }
        return;
    }
    if (event.ControlDown()) {
        SelectItem(row, !IsItemSelected(row));
        SetFocusRow(row);
        m_anchorRow = row;
    } else if (event.ShiftDown() && m_anchorRow >= 0) {
        // The anchor stays put, so another Shift click spans anew from it: with anchor 3, a click
        // on 7 selects 3 to 7, and one on 1 then leaves 1 to 3.
        const int from = std::min(m_anchorRow, row);
        const int to = std::max(m_anchorRow, row);
        for (int selected = GetFirstSelected(); selected != -1; selected = GetNextSelected(selected)) {
            if (selected < from || selected > to) SelectItem(selected, false);
        }
        for (int i = from; i <= to; ++i) SelectItem(i, true);
        SetFocusRow(row);
    } else {
        Focus(row);
    }
}

void CGridListCtrl::OnLeftDown(wxMouseEvent& event)
{
    HideHoverTip();
    const wxPoint point = event.GetPosition();
    if (m_editable && m_view == View::Report) {
        int row = -1;
        int column = -1;
        const bool hit = CellFromPoint(point, row, column);
        // The old column, and below it whether the row had the focus, must be noted before the
        // click changes them; together they tell a second click on the current cell from a first
        // one.
        const int oldColumn = m_currentColumn;
        m_currentColumn = hit ? column : -1;
        if (hit) EnsureColumnVisible(column);
        const bool hadFocus = hit && row == m_focusRow;
        SetFocus();
        ClickRow(hit ? row : RowAt(point), event);
        // ClickRow may leave the focus on the same row, yet the current cell within it may have
        // changed, so the row is redrawn in any case.
        RefreshItem(m_focusRow);
        // The first click makes the cell current; a click on the current cell edits it.
        // A click on the first column's image is no click on its text.
        const bool onImage = column == 0 && m_rowImages != nullptr &&
                             point.x < GetCellRect(row, 0).x + kImageSize + 2;
        if (hadFocus && m_currentColumn != -1 && m_currentColumn == oldColumn && !onImage) BeginCellEdit(row);
        return;
    }
    SetFocus();
    // Where cells are not edited, the first column is the current one.
    m_currentColumn = 0;
    ClickRow(RowAt(point), event);
}

void CGridListCtrl::OnRightDown(wxMouseEvent& event)
{
    // The context menu that follows acts on the selection and the focused cell: a click on a row
    // outside the selection makes that row the only selected one, a click inside the selection
    // keeps it; either way the clicked row (and, where cells are edited, the clicked cell) becomes
    // the focused one.
    event.Skip();
    HideHoverTip();
    SetFocus();
    const wxPoint point = event.GetPosition();
    const int row = RowAt(point);
    if (row < 0) return;
    int cellRow = -1;
    int column = -1;
    if (m_editable && m_view == View::Report && CellFromPoint(point, cellRow, column)) m_currentColumn = column;
    if (IsItemSelected(row)) {
        SetFocusRow(row);
        // SetFocusRow does nothing when the row already has the focus, but the current cell may
        // have moved within it.
        RefreshItem(row);
    } else {
        Focus(row);
    }
}

void CGridListCtrl::OnLeftDClick(wxMouseEvent& event)
{
    // GTK makes the second press of a quick pair a double click wherever it lands within a few
    // pixels of the first, also on the next row or cell. Only on the row (in an editable report,
    // the cell) that the first click made current is it one; elsewhere it is a click of its own.
    const wxPoint point = event.GetPosition();
    int row = RowAt(point);
    bool onCurrent = row >= 0 && row == m_focusRow;
    if (onCurrent && m_editable && m_view == View::Report) {
        int column = -1;
        onCurrent = CellFromPoint(point, row, column) && column == m_currentColumn;
    }
    // A double click beside the rows also lands here and clears the selection like a single click.
    if (!onCurrent) {
        OnLeftDown(event);
        return;
    }
    SendListEvent(wxEVT_LIST_ITEM_ACTIVATED, row);
}

void CGridListCtrl::OnKillFocus(wxFocusEvent& event)
{
    HideHoverTip();
    // The look of the focused row in an editable grid depends on HasFocus, so it is painted anew.
    RefreshItem(m_focusRow);
    event.Skip();
}

// Keys.

void CGridListCtrl::OnKeyDown(wxKeyEvent& event)
{
    // Keys queued by an editor that has ended count only while the grid still has the focus (a Tab
    // that moved the focus on takes the F2 after it along).
    if (!HasFocus()) {
        event.Skip();
        return;
    }
    const int code = event.GetKeyCode();
    tessra::GridKey key = GridKeyOf(code);
    // The list view has no current column: Left and Right move along the flow of its rows.
    if (m_view == View::List && (key == tessra::GridKey::Left || key == tessra::GridKey::Right)) {
        key = tessra::GridKey::Other;
    }
    // The keys move along the columns as they are shown.
    tessra::GridKeyState state;
    // The key rules work in display positions, and the result is turned back into a column index.
    // With columns shown as 2, 0, 1, current column 0 is position 1, and a result of position 2
    // means column 1.
    state.currentColumn = m_currentColumn < 0 ? -1 : m_order.PositionOf(m_currentColumn);
    state.columnCount = GetColumnCount();
    state.hasFocusedRow = m_focusRow >= 0;
    state.tabMovesColumn = m_tabMovesColumn;
    state.forwardKeys = m_forwardKeys;
    const tessra::GridKeyResult result = tessra::OnGridKey(state, key, event.ShiftDown());
    m_currentColumn = result.currentColumn < 0 ? -1 : m_order.ColumnAt(result.currentColumn);
    if (result.showColumn) {
        EnsureColumnVisible(m_currentColumn);
        RefreshItem(m_focusRow);
    }
    if (result.beginEdit) BeginCellEdit(m_focusRow);
    if (result.forward && GetParent() != nullptr) {
        // The parent gets a copy through its event queue, so it handles the key only after this
        // handler has returned.
        wxKeyEvent forwarded(event);
        forwarded.SetEventObject(this);
        GetParent()->GetEventHandler()->AddPendingEvent(forwarded);
    }
    if (result.swallow) return;

    // The keys the list itself answers: moving the focused row.
    // Without a focused row, a relative move starts at the first row.
    const int from = std::max(m_focusRow, 0);
    int target = from;
    const int page = GetCountPerPage();
    switch (code) {
    case WXK_UP: target = m_focusRow < 0 ? 0 : from - 1; break;
    case WXK_DOWN: target = m_focusRow < 0 ? 0 : from + 1; break;
    case WXK_PAGEUP: target = from - page; break;
    case WXK_PAGEDOWN: target = from + page; break;
    case WXK_HOME: target = 0; break;
    case WXK_END: target = GetItemCount() - 1; break;
    case WXK_LEFT:
        // One item column sideways is as many rows as stand in a column. In a report, Left and
        // Right leave the target on the focused row.
        if (m_view == View::List) target = from - RowsPerListColumn();
        break;
    case WXK_RIGHT:
        if (m_view == View::List) target = from + RowsPerListColumn();
        break;
    case WXK_TAB:
        // The grid asks for all keys with wxWANTS_CHARS, so Tab does not move the focus unless the
        // grid does it here.
        Navigate(event.ShiftDown() ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward);
        return;
    default: event.Skip(); return;
    }
    // Any target out of range ends at the first or last row: Page Down near the end stops at the
    // last one. An empty grid has nothing to focus.
    if (GetItemCount() > 0) Focus(std::clamp(target, 0, GetItemCount() - 1));
}

// Editing.

void CGridListCtrl::SendListEvent(wxEventType type, int row, int column, std::string_view text)
{
    wxListEvent event(type, GetId());
    event.SetEventObject(this);
    event.m_itemIndex = row;
    event.m_col = column;
    event.m_item.SetId(row);
    event.m_item.SetColumn(column);
    event.m_item.SetData(static_cast<wxUIntPtr>(GetItemData(row)));
    if (!text.empty()) {
        event.m_item.SetMask(wxLIST_MASK_TEXT);
        event.m_item.SetText(CellWxText(GetColumnCodePage(column), text));
        // The item holds the text decoded for display, while the event's string holds the raw
        // bytes, one character for each (byte 0x82 becomes U+0082). The owner can get the bytes
        // back with To8BitData.
        event.SetString(wxString::From8BitData(text.data(), text.size()));
    }
    HandleWindowEvent(event);
}

// Asks the owner to edit the current cell of a row; the grid makes no editor itself. Nothing is
// sent unless both the row and the current column exist.
void CGridListCtrl::BeginCellEdit(int row)
{
    if (row < 0 || row >= GetItemCount() || m_currentColumn < 0 || m_currentColumn >= GetColumnCount()) return;
    HideHoverTip();
    SendListEvent(wxEVT_LIST_BEGIN_LABEL_EDIT, row, m_currentColumn, GetItemText(row, m_currentColumn));
}

void CGridListCtrl::EnsureColumnVisible(int column)
{
    if (column < 0 || column >= GetColumnCount() || m_view != View::Report) return;
    const int left = ColumnLeft(column);
    const int width = GetColumnWidth(column);
    const int client = BodyRect().width;
    if (left < m_scrollX) {
        ScrollTo(m_topRow, left);
    } else if (left + width > m_scrollX + client) {
        // Scrolls until the right edge shows, but never past the left edge. With 300 pixels in
        // view, a column at 250 that is 100 wide gives offset 50; one 400 wide gives 250, so its
        // beginning shows.
        ScrollTo(m_topRow, std::min(left, left + width - client));
    }
}

// Places the owner's editor over a cell and answers false when the cell does not exist or is too
// narrow. The place is in the grid's client coordinates, so the editor has to be a child of the
// grid; as one, it also moves along in ScrollTo.
bool CGridListCtrl::EditCell(wxWindow* editor, int row, int column)
{
    if (editor == nullptr || row < 0 || row >= GetItemCount() || column < 0 || column >= GetColumnCount()) return false;
    if (GetColumnWidth(column) < 5) return false;
    // Scrolling comes before the rectangle is taken, as it moves the cells.
    EnsureVisible(row);
    EnsureColumnVisible(column);
    const wxRect cell = GetCellRect(row, column);
    const int clientRight = GetClientSize().x;
    wxRect place(cell.x + 4, cell.y, 0, cell.height);
    if (column == 0 && m_rowImages != nullptr) place.x += kImageSize + 2;
    // The editor leaves 4 pixels free on the left and 3 on the right: a cell at x 100 that is 80
    // wide gives x 104 and width 73. It does not reach beyond the client area.
    place.width = std::min(cell.GetRight() + 1 - 3, clientRight) - place.x;
    editor->SetSize(place);
    editor->Refresh();
    if (auto* inPlace = dynamic_cast<CInPlaceEdit*>(editor)) inPlace->FitToText();
    return true;
}

// Sorting.

void CGridListCtrl::OnColumnClick(int column)
{
    // The next state depends on the column and state of the last sort, so it is worked out before
    // SortByColumn stores the new ones.
    SortByColumn(column, tessra::NextSortState(m_sortColumn, m_sortState, column), true);
}

void CGridListCtrl::SortByColumn(int column, int state, bool showArrow)
{
    m_sortColumn = column;
    m_sortState = state;
    std::vector<tessra::CGridSortItem> items;
    items.reserve(m_rows.size());
    // Each item pairs a text with the row's present index, by which ApplyOrder finds the row again
    // after sorting.
    for (std::size_t row = 0; row < m_rows.size(); ++row) items.emplace_back(row, GetItemText(static_cast<int>(row), column));
    tessra::SortByText(items, state, GetColumnCodePage(column));
    ApplyOrder(items);
    UpdateSortArrows(showArrow);
}

void CGridListCtrl::SortByFrequency(int column)
{
    // This sort makes the first column's order the starting point. The items are collected after
    // it, because their indexes must refer to the rows as they stand now.
    SortByColumn(0, 0, true);
    std::vector<tessra::CGridSortItem> items;
    items.reserve(m_rows.size());
    for (std::size_t row = 0; row < m_rows.size(); ++row) items.emplace_back(row, GetItemText(static_cast<int>(row), column));
    tessra::SortByFrequency(items);
    ApplyOrder(items);
    // The order now follows no single column, so the arrow that the first sort set is taken away.
    UpdateSortArrows(false);
}

// Puts the rows into the given order and lets focus and anchor follow their rows. The order must
// name each row exactly once: rows are moved out of m_rows, and one left out would be lost.
void CGridListCtrl::ApplyOrder(const std::vector<tessra::CGridSortItem>& order)
{
    std::vector<tessra::GridRow> sorted;
    sorted.reserve(m_rows.size());
    int focus = -1;
    int anchor = -1;
    for (const tessra::CGridSortItem& item : order) {
        // With order 2, 0, 1, a focus on old row 0 becomes 1, as one row already stands before it.
        if (static_cast<int>(item.row) == m_focusRow) focus = static_cast<int>(sorted.size());
        if (static_cast<int>(item.row) == m_anchorRow) anchor = static_cast<int>(sorted.size());
        sorted.push_back(std::move(m_rows[item.row]));
    }
    m_rows.swap(sorted);
    m_focusRow = focus;
    m_anchorRow = anchor;
    RefreshRect(BodyRect());
}

void CGridListCtrl::UpdateSortArrows(bool show)
{
    for (std::size_t column = 0; column < m_columns.size(); ++column) {
        const bool sorted = show && static_cast<int>(column) == m_sortColumn;
        // The image is an index into the arrow list made in InitHeaderImages. Columns other than
        // the sorted one lose their arrow.
        m_columns[column].image = sorted ? tessra::SortImage(m_sortState) : -1;
    }
    m_header->Refresh();
}

void CGridListCtrl::ClearSort()
{
    // Only the state and the arrows are reset; the rows keep the order they have.
    m_sortState = 0;
    for (GridColumn& column : m_columns) column.image = -1;
    m_header->Refresh();
}

// Hover tip.

void CGridListCtrl::OnMotion(wxMouseEvent& event)
{
    event.Skip();
    if (m_hoverTip == nullptr) return;
    // The tip hides as soon as the mouse leaves it (with a margin above and below).
    const wxPoint screen = ClientToScreen(event.GetPosition());
    if (m_hoverTip->IsShown() && !tessra::HoverTipStays(m_tipPlace, screen.x, screen.y, TipRightLimit())) {
        m_hoverTip->Hide();
    }
    int row = -1;
    int column = -1;
    // An id of 0 stands for no cell under the pointer.
    const std::int64_t id = CellFromPoint(event.GetPosition(), row, column) ? tessra::CellToolId(row, column) : 0;
    // Only a change of cell restarts the delay, so small movements within one cell do not put the
    // tip off.
    if (id != m_hoverId) {
        m_hoverId = id;
        if (id != 0) {
            m_hoverTimer.StartOnce(kHoverDelayMs);
        } else {
            m_hoverTimer.Stop();
        }
    }
}

void CGridListCtrl::OnLeave(wxMouseEvent& event)
{
    event.Skip();
    m_hoverId = 0;
    m_hoverTimer.Stop();
    HideHoverTip();
}

void CGridListCtrl::OnHoverTimer(wxTimerEvent&)
{
    // While the owner edits a cell the timer's work waits.
    if (m_suppressTimer) return;
    ShowHoverTip();
}

// Runs when the delay ends. It checks again that the pointer still rests on the same cell before
// it fills, measures, places and shows the tip.
void CGridListCtrl::ShowHoverTip()
{
    if (m_hoverTip == nullptr || !m_hoverTipEnabled || m_hoverTip->IsShown() || m_hoverId == 0) return;
    // The delay may run out after the mouse left unseen, while a menu holds it, or while another
    // window is the active one (a tip shows only over the active window).
    auto* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(this));
    if (!PointerOverGrid() || (top != nullptr && !top->IsActive())) {
        m_hoverId = 0;
        return;
    }
    // The cells may have moved under the pointer since the delay began.
    const std::int64_t id = HoverIdAtPointer();
    if (id != m_hoverId) {
        m_hoverId = id;
        if (id != 0) m_hoverTimer.StartOnce(kHoverDelayMs);
        return;
    }
    const int row = static_cast<int>(tessra::ToolIdRow(m_hoverId));
    // Rows may have been deleted during the delay, and a row whose first column is empty gets no
    // tip.
    if (row >= GetItemCount() || GetItemText(row, 0).empty()) return;
    for (int field = 0; field < tessra::kHoverTipFields; ++field) {
        m_hoverTip->SetFieldText(field, std::string(GetItemText(row, field)), GetColumnCodePage(field));
    }
    // The size must follow the new texts before it is read for the placement below.
    m_hoverTip->FitToContents();
    // Under the pointer, or over it where the screen ends below.
    const wxPoint pointer = wxGetMousePosition();
    const int display = wxDisplay::GetFromPoint(pointer);
    // A pointer on no known display falls back to the first one.
    const wxRect area = wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
    const wxSize size = m_hoverTip->GetSize();
    // The place is kept, because OnMotion uses it to decide whether the tip may stay.
    m_tipPlace = tessra::PlaceHoverTip(pointer.x, pointer.y, size.x, size.y, TipRightLimit(), tessra::FromWxRect(area));
    m_hoverTip->Move(m_tipPlace.rect.left, m_tipPlace.rect.top);
    m_hoverTip->Show();
    m_hoverTip->Raise();
    WatchTopLevel();
    // While the tip shows, this timer checks the pointer again and again, as a leave event does
    // not always arrive.
    m_tipWatch.Start(kTipWatchMs);
}

std::int64_t CGridListCtrl::HoverIdAtPointer() const
{
    int row = -1;
    int column = -1;
    return CellFromPoint(ScreenToClient(wxGetMousePosition()), row, column) ? tessra::CellToolId(row, column) : 0;
}

int CGridListCtrl::TipRightLimit() const
{
    // In screen coordinates: the grid's right edge less the width of a vertical scroll bar.
    return GetScreenRect().GetRight() - wxSystemSettings::GetMetric(wxSYS_VSCROLL_X);
}

// Hides the tip but keeps m_hoverId, so mouse movement within the same cell does not bring it
// back; another cell does.
void CGridListCtrl::HideHoverTip()
{
    m_tipWatch.Stop();
    if (m_hoverTip != nullptr && m_hoverTip->IsShown()) m_hoverTip->Hide();
}

bool CGridListCtrl::PointerOverGrid() const
{
    // While another window of the program holds the mouse, the pointer does not count as over the
    // grid, wherever it stands.
    const wxWindow* capture = wxWindow::GetCapture();
    if (capture != nullptr && capture != this) return false;
    return IsShownOnScreen() && GetScreenRect().Contains(wxGetMousePosition());
}

void CGridListCtrl::OnTipWatch(wxTimerEvent&)
{
    if (PointerOverGrid()) return;
    // Gone unseen: the next cell the mouse reaches starts the delay again.
    m_hoverId = 0;
    m_hoverTimer.Stop();
    HideHoverTip();
}

void CGridListCtrl::WatchTopLevel()
{
    wxWindow* top = wxGetTopLevelParent(this);
    // This runs each time a tip is shown; the check keeps the handler from being bound twice. If
    // the grid now sits in another top-level window, the handler moves there.
    if (top == m_watchedTop.get()) return;
    if (m_watchedTop) m_watchedTop->Unbind(wxEVT_ACTIVATE, &CGridListCtrl::OnTopLevelActivate, this);
    m_watchedTop = top;
    if (top != nullptr) top->Bind(wxEVT_ACTIVATE, &CGridListCtrl::OnTopLevelActivate, this);
}

void CGridListCtrl::OnTopLevelActivate(wxActivateEvent& event)
{
    event.Skip();
    // The tip shows only over the active window, so it goes when that window stops being active.
    if (!event.GetActive()) HideHoverTip();
}

/*
 * Keeps the texts and colours in m_items and leaves selection and scrolling to wxVListBox, so the
 * two must be kept in step. A change to the number of items or to their height ends in
 * ItemsChanged, which hands the count to the base list and puts a single selection back. On
 * painting, the base calls OnDrawBackground and then OnDrawItem for a row, and both ask
 * GetItemColors, so that fill and text colour agree. ApplyFont replaces the font, the text drawer
 * and the row height together.
 */
#include "japanese/wx/owner_drawn_list_box.h"

#include "controls/wx/menu_wx_convert.h"
#include "controls/wx/text_field_scroll_bars.h"
#include "japanese/wx/language_support.h"

#include <wx/dcclient.h>
#include <wx/settings.h>

#include <algorithm>
#include <cctype>

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // Only ASCII letters fold: bytes above 127 may be halves of double-byte characters.
               const auto fold = [](char c) {
                   // std::tolower takes only values that an unsigned char can hold (or EOF), and a
                   // plain char above 127 may be negative, hence the cast first.
                   const auto u = static_cast<unsigned char>(c);
                   return u < 128 ? std::tolower(u) : u;
               };
               return fold(x) == fold(y);
           });
}

// Each channel is taken from 255: red 200, green 0, blue 30 becomes 55, 255, 225.
wxColour Inverted(COLORREF color)
{
    return tessra::ToWxColour(tessra::Rgb(255 - tessra::RedOf(color), 255 - tessra::GreenOf(color),
                                          255 - tessra::BlueOf(color)));
}

}  // namespace

COwnerDrawListBox::COwnerDrawListBox()
{
    Init();
}

COwnerDrawListBox::COwnerDrawListBox(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                     long style)
{
    Init();
    Create(parent, id, pos, size, style);
}

COwnerDrawListBox::~COwnerDrawListBox() = default;

void COwnerDrawListBox::Init()
{
    // Until a font is applied the items are drawn in the general font's code page.
    m_drawer = GetLanguageSupport()->CreateTextDrawer(GetLanguageSupport()->GetGeneralFont().get(), 0);
}

bool COwnerDrawListBox::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    if (!wxVListBox::Create(parent, id, pos, size, style)) return false;
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // Measuring needs the created window, as wxClientDC reads the text height from it.
    MeasureItems();
    Bind(wxEVT_RIGHT_DOWN, &COwnerDrawListBox::OnRightDown, this);
    return true;
}

void COwnerDrawListBox::DoMoveWindow(int x, int y, int width, int height)
{
    // GTK lays the list out as soon as it takes its new size: its scroll bar must suit it before.
    tessra::FitScrollBarsToRoom(*this, wxSize(width, height));
    wxVListBox::DoMoveWindow(x, y, width, height);
}

void COwnerDrawListBox::OnRightDown(wxMouseEvent& event)
{
    // The context menu that follows acts on the selection: a click on an item outside it selects
    // only that item (as a left click does, with its notification), a click inside keeps it; the
    // clicked item becomes the current one.
    event.Skip();
    SetFocus();
    const int item = VirtualHitTest(event.GetPosition().y);
    if (item == wxNOT_FOUND) return;
    if (IsSelected(static_cast<size_t>(item))) {
        DoSetCurrent(item);
    } else {
        DoHandleItemClick(item, 0);
    }
}

int COwnerDrawListBox::AddString(const std::string& text)
{
    m_items.push_back(Item{text, 0});
    ItemsChanged();
    return GetCount() - 1;
}

void COwnerDrawListBox::AddStrings(std::vector<std::string>::const_iterator first, std::vector<std::string>::const_iterator last)
{
    if (first == last) return;
    m_items.reserve(m_items.size() + static_cast<std::size_t>(last - first));
    for (; first != last; ++first) m_items.push_back(Item{*first, 0});
    ItemsChanged();
}

int COwnerDrawListBox::InsertString(int index, const std::string& text)
{
    // With five items, both -1 and 9 become 5, the end; an index of 5 itself also appends.
    if (index < 0 || index > GetCount()) index = GetCount();
    m_items.insert(m_items.begin() + index, Item{text, 0});
    const int selection = SingleSelection();
    ItemsChanged();
    // ItemsChanged has put the old index back, which now names the item before the selected one:
    // with item 3 selected and an insert at 1, the selection moves to 4 and stays on the same
    // text.
    if (selection != wxNOT_FOUND && selection >= index) SetSelection(selection + 1);
    return index;
}

void COwnerDrawListBox::DeleteString(int index)
{
    if (index < 0 || index >= GetCount()) return;
    const int selection = SingleSelection();
    m_items.erase(m_items.begin() + index);
    // Cleared before ItemsChanged, which would otherwise select the same index again and so the
    // item that followed the deleted one.
    if (selection == index) SetSelection(wxNOT_FOUND);
    ItemsChanged();
    // With item 4 selected, deleting item 1 moves the selection to 3, so it stays on its text.
    if (selection > index) SetSelection(selection - 1);
}

void COwnerDrawListBox::ResetContent()
{
    m_items.clear();
    if (HasMultipleSelection()) DeselectAll();
    else SetSelection(wxNOT_FOUND);
    ItemsChanged();
}

std::string COwnerDrawListBox::GetString(int index) const
{
    return index >= 0 && index < GetCount() ? m_items[static_cast<std::size_t>(index)].text : std::string();
}

int COwnerDrawListBox::FindStringExact(int start, const std::string& text) const
{
    for (int i = std::max(start, 0); i < GetCount(); ++i) {
        if (SameIgnoringCase(m_items[static_cast<std::size_t>(i)].text, text)) return i;
    }
    return -1;
}

void COwnerDrawListBox::SetItemData(int index, COLORREF color)
{
    if (index < 0 || index >= GetCount()) return;
    m_items[static_cast<std::size_t>(index)].color = color;
    RefreshRow(static_cast<size_t>(index));
}

COLORREF COwnerDrawListBox::GetItemData(int index) const
{
    return index >= 0 && index < GetCount() ? m_items[static_cast<std::size_t>(index)].color : 0;
}

void COwnerDrawListBox::SetHighlightColor(COLORREF color)
{
    if (color == m_highlight) return;
    m_highlight = color;
    // In a list with multiple selection several rows may carry the fill, and GetSelection serves
    // single selection only, so the whole list is redrawn.
    if (HasMultipleSelection()) {
        Refresh();
        return;
    }
    const int selection = GetSelection();
    if (selection != wxNOT_FOUND) RefreshRow(static_cast<size_t>(selection));
}

void COwnerDrawListBox::SetTextCentered()
{
    m_format = kDtCenter | kDtVCenter;
    Refresh();
}

void COwnerDrawListBox::ApplyFont(std::shared_ptr<const tessra::Font> font)
{
    m_font = std::move(font);
    // A null or unusable font leaves the list's present wx font in place, while the drawer is made
    // anew in either case. The height is measured last because MeasureItems reads the font set
    // here.
    if (m_font && m_font->IsOk()) wxVListBox::SetFont(m_font->GetWxFont());
    m_drawer = GetLanguageSupport()->CreateTextDrawer(m_font.get(), 0);
    MeasureItems();
}

void COwnerDrawListBox::SetFontHeight(int height)
{
    // Without an applied font the general font's record is the base; only its height field is
    // replaced.
    tessra::LogFont record = m_font ? m_font->GetLogFont() : GetLanguageSupport()->GetGeneralFont()->GetLogFont();
    record.height = height;
    ApplyFont(std::make_shared<tessra::Font>(record, tessra::FontHeightUnit::Logical));
}

void COwnerDrawListBox::MeasureItems()
{
    wxClientDC dc(this);
    dc.SetFont(GetFont());
    // A text height of 16 with the default extra of 2 gives rows of 18.
    m_itemHeight = dc.GetCharHeight() + m_extraItemHeight;
    ItemsChanged();
}

void COwnerDrawListBox::ItemsChanged()
{
    // Setting the count again drops the heights that the list measured before (and the single
    // selection, which is set again; a multiple selection is kept by the list).
    const int selection = SingleSelection();
    SetItemCount(m_items.size());
    if (selection != wxNOT_FOUND && selection < GetCount()) SetSelection(selection);
    Refresh();
}

int COwnerDrawListBox::SingleSelection() const
{
    return HasMultipleSelection() ? wxNOT_FOUND : GetSelection();
}

COwnerDrawListBox::ItemColors COwnerDrawListBox::GetItemColors(int index) const
{
    ItemColors colors;
    const bool selected = HasMultipleSelection() ? index >= 0 && IsSelected(static_cast<size_t>(index))
                                                 : index == GetSelection();
    colors.background = selected ? (m_highlight == 0 ? wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)
                                                     : tessra::ToWxColour(m_highlight))
                                 : wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    // Colour 0 stands for no own colour, so an item set to black, also 0, takes the system text
    // colours. Greying applies to the unselected items of a disabled list; a selected one keeps
    // its selected colours.
    const COLORREF color = GetItemData(index);
    if (color == 0) {
        if (selected) colors.text = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
        else if (!IsEnabled()) colors.text = wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);
        else colors.text = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    } else {
        if (selected) colors.text = Inverted(color);
        else if (!IsEnabled()) colors.text = wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);
        else colors.text = tessra::ToWxColour(color);
    }
    return colors;
}

void COwnerDrawListBox::OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const
{
    const ItemColors colors = GetItemColors(static_cast<int>(n));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colors.background));
    dc.DrawRectangle(rect);
}

void COwnerDrawListBox::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const
{
    // Between a removal from m_items and the new count in ItemsChanged the base list still counts
    // the old rows, so an index past the end is possible.
    if (n >= m_items.size()) return;
    const ItemColors colors = GetItemColors(static_cast<int>(n));
    dc.SetFont(GetFont());
    dc.SetTextForeground(colors.text);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    wxRect textRect = rect;
    // The ellipsis flag is joined here and not kept in m_format, so SetTextCentered can replace
    // the whole format without losing it.
    m_drawer->DrawText(dc, textRect, m_items[n].text, m_format | kDtEndEllipsis);
}

wxCoord COwnerDrawListBox::OnMeasureItem(size_t) const
{
    return m_itemHeight;
}

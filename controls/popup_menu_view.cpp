/*
 * Lays out and paints one popup level, and works out where popups and sub-menus open on the
 * screen. Refresh takes a snapshot of the menu: item data and stacked rectangles, measured by the
 * menu's owner object. GetItemRect, HitTest and Paint use that snapshot, while Paint reads the
 * check and gray states afresh by position. Refresh therefore has to run again after items are
 * added, removed or replaced.
 */
#include "controls/popup_menu_view.h"

#include "controls/menu_platform.h"

#include <algorithm>

namespace tessra {
namespace {

COLORREF Sys(int index)
{
    return MenuPlatform().GetSysColor(index);
}

bool UsesXPStyle()
{
    return !MenuPlatform().IsPaletteDevice() && CDrawnMenu::GetMenuDrawMode() == 1;
}

// A small right-pointing triangle, centred vertically at the right of the item.
void DrawSubMenuArrow(IMenuCanvas& canvas, const Rect& item, COLORREF color)
{
    const int x = item.right - 12;
    const int y = item.top + (item.Height() - 7) / 2;
    // Each column loses a pixel at both ends, giving heights 7, 5, 3 and 1; in an item 20 high at
    // top 0 the first column covers rows 6 to 12.
    for (int column = 0; column < 4; ++column) canvas.FillRect({x + column, y + column, x + column + 1, y + 7 - column}, color);
}

}  // namespace

PopupMenuView::PopupMenuView(MenuHandle menu) : m_menu(menu)
{
    Refresh();
}

PopupMenuView::~PopupMenuView() = default;

// The owner is looked up on each call instead of being kept, so the view holds no pointer to a
// menu object that may go away before the view does.
CDrawnMenu& PopupMenuView::Owner() const
{
    static CDrawnMenu standIn;  // measures and draws items of menus that no object holds
    auto* owner = dynamic_cast<CDrawnMenu*>(CMenu::FromHandlePermanent(m_menu));
    return owner ? *owner : standIn;
}

void PopupMenuView::Refresh()
{
    m_items.clear();
    m_standIns.clear();
    CDrawnMenu& owner = Owner();
    const int count = std::max(0, GetMenuItemCount(m_menu));
    int width = 0;
    int y = kBorder;
    for (int position = 0; position < count; ++position) {
        const auto place = static_cast<UINT>(position);
        Item item;
        item.data = static_cast<CMenuItemData*>(GetMenuItemData(m_menu, place, MF_BYPOSITION));
        if (!item.data) {
            // An item that other code put in as plain text: shown from its text and state.
            auto standIn = std::make_unique<CMenuItemData>();
            standIn->SetWideText(GetMenuString(m_menu, place, MF_BYPOSITION));
            standIn->m_flags = GetMenuState(m_menu, place, MF_BYPOSITION) & (MF_SEPARATOR | MF_POPUP | MF_GRAYED | MF_DISABLED | MF_CHECKED);
            const MenuHandle subMenu = GetSubMenu(m_menu, position);
            standIn->m_commandId = subMenu ? subMenu : GetMenuItemID(m_menu, position);
            // The raw pointer is taken before the move; it stays good when the vector grows,
            // because only the unique_ptr moves and not the object.
            item.data = standIn.get();
            m_standIns.push_back(std::move(standIn));
        }
        MenuMeasureItemInfo measure;
        measure.itemID = item.data->m_commandId;
        measure.itemData = item.data;
        owner.MeasureItem(measure);
        width = std::max(width, static_cast<int>(measure.itemWidth));
        item.rect = {kBorder, y, kBorder, y + static_cast<int>(measure.itemHeight)};
        y = item.rect.bottom;
        m_items.push_back(item);
    }
    // The right edges wait until the widest item is known. A widest measure of 100 gives width
    // 112, items from 3 to 115 and a window 118 wide.
    width += kExtraItemWidth;
    for (Item& item : m_items) item.rect.right = kBorder + width;
    m_size = {width + 2 * kBorder, y + kBorder};
}

Rect PopupMenuView::GetItemRect(int position) const
{
    if (position < 0 || position >= GetItemCount()) return {};
    return m_items[static_cast<std::size_t>(position)].rect;
}

int PopupMenuView::HitTest(int x, int y) const
{
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].rect.Contains(x, y)) return static_cast<int>(i);
    }
    return -1;
}

void PopupMenuView::PaintFrame(IMenuCanvas& canvas, bool xpStyle) const
{
    const Rect whole{0, 0, m_size.cx, m_size.cy};
    auto outline = [&canvas](const Rect& r, COLORREF topLeft, COLORREF bottomRight) {
        // The top and left lines stop one pixel short, which leaves the top-right and bottom-left
        // corners to the bottomRight colour.
        canvas.FillRect({r.left, r.top, r.right - 1, r.top + 1}, topLeft);
        canvas.FillRect({r.left, r.top, r.left + 1, r.bottom - 1}, topLeft);
        canvas.FillRect({r.right - 1, r.top, r.right, r.bottom}, bottomRight);
        canvas.FillRect({r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
    };
    if (xpStyle) {
        const CDrawnMenu::XPColors colors = CDrawnMenu::GetXPColors();
        canvas.FillRect(whole, colors.menu);
        canvas.FillRect({1, 1, kBorder + 5 + Owner().GetImageWidth(), m_size.cy - 1}, colors.column);
        outline(whole, Sys(COLOR_3DSHADOW), Sys(COLOR_3DSHADOW));
    } else {
        canvas.FillRect(whole, CDrawnMenu::IsModernShell() ? Sys(COLOR_3DFACE) : Sys(COLOR_MENU));
        outline(whole, Sys(COLOR_3DLIGHT), Sys(COLOR_3DDKSHADOW));
        outline({1, 1, m_size.cx - 1, m_size.cy - 1}, Sys(COLOR_3DHILIGHT), Sys(COLOR_3DSHADOW));
    }
}

void PopupMenuView::Paint(IMenuCanvas& canvas, int highlighted) const
{
    const bool xpStyle = UsesXPStyle();
    PaintFrame(canvas, xpStyle);
    CDrawnMenu& owner = Owner();
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const Item& item = m_items[i];
        const UINT state = GetMenuState(m_menu, static_cast<UINT>(i), MF_BYPOSITION);
        const bool selected = static_cast<int>(i) == highlighted;
        MenuDrawItemInfo info;
        info.canvas = &canvas;
        info.rcItem = item.rect;
        // Menu flags and drawing states use different bits (1 is MF_GRAYED but also ODS_SELECTED),
        // so each state is translated singly instead of being passed through.
        info.itemState = (selected ? ODS_SELECTED : 0) | ((state & MF_GRAYED) ? ODS_GRAYED : 0) | ((state & MF_CHECKED) ? ODS_CHECKED : 0);
        info.itemData = item.data;
        info.itemID = item.data->m_commandId;
        info.menu = m_menu;
        owner.DrawItem(info);
        if (state & MF_POPUP) {
            COLORREF arrow = Sys(COLOR_MENUTEXT);
            // Gray takes precedence over selection, and the highlight text colour is used only
            // outside the XP style. The arrow comes after DrawItem so that the item's own painting
            // cannot cover it.
            if (state & MF_GRAYED) arrow = Sys(COLOR_GRAYTEXT);
            else if (selected && !xpStyle) arrow = Sys(COLOR_HIGHLIGHTTEXT);
            DrawSubMenuArrow(canvas, item.rect, arrow);
        }
    }
}

Rect PlacePopup(int x, int y, MenuSize size, const Rect& screen)
{
    int left = x;
    int top = y;
    // At x 1900 a popup 200 wide passes a screen edge of 1920 and flips to 1700. The clamp below
    // applies the left and top limits last, so a popup larger than the screen still shows its
    // top-left corner.
    if (left + size.cx > screen.right) left = x - size.cx;
    if (top + size.cy > screen.bottom) top = y - size.cy;
    left = std::max(screen.left, std::min(left, screen.right - size.cx));
    top = std::max(screen.top, std::min(top, screen.bottom - size.cy));
    return {left, top, left + size.cx, top + size.cy};
}

Rect PlaceSubMenu(const Rect& parentWindow, const Rect& parentItem, MenuSize size, const Rect& screen)
{
    // Overlapping the parent by the frame width hides the double border, and the same offset
    // upwards puts the first sub-menu item level with its parent item. parentItem must be in the
    // coordinates of parentWindow and screen, whereas GetItemRect answers relative to the view.
    int left = parentWindow.right - PopupMenuView::kBorder;
    if (left + size.cx > screen.right) left = parentWindow.left - size.cx + PopupMenuView::kBorder;
    int top = parentItem.top - PopupMenuView::kBorder;
    if (top + size.cy > screen.bottom) top = screen.bottom - size.cy;
    left = std::max(screen.left, left);
    top = std::max(screen.top, top);
    return {left, top, left + size.cx, top + size.cy};
}

}  // namespace tessra

#pragma once
// One open level of a popup menu as the project's popup window shows it: the items measured by
// their owner-drawn menu, stacked inside a frame, each drawn by the menu in its style, with the
// arrow of a sub-menu item at the right. Positions are in the window's own coordinates.

#include "controls/drawn_menu.h"

#include <memory>
#include <vector>

namespace tessra {

class PopupMenuView {
public:
    // The width of the frame around the items.
    static constexpr int kBorder = 3;
    // Room that every popup gives owner-drawn items beyond their measured width (the check-mark
    // column of a plain menu).
    static constexpr int kExtraItemWidth = 12;

    explicit PopupMenuView(MenuHandle menu);
    ~PopupMenuView();
    PopupMenuView(const PopupMenuView&) = delete;
    PopupMenuView& operator=(const PopupMenuView&) = delete;

    // Reads the items again and measures them.
    void Refresh();

    MenuHandle GetMenu() const { return m_menu; }
    MenuSize GetSize() const { return m_size; }
    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    Rect GetItemRect(int position) const;
    // The item at a point, or -1.
    int HitTest(int x, int y) const;

    // Paints the frame and every item; the highlighted item (or -1) is drawn selected.
    void Paint(IMenuCanvas& canvas, int highlighted) const;

private:
    struct Item {
        CMenuItemData* data = nullptr;
        Rect rect;
    };
    CDrawnMenu& Owner() const;
    void PaintFrame(IMenuCanvas& canvas, bool xpStyle) const;

    MenuHandle m_menu;
    std::vector<Item> m_items;
    std::vector<std::unique_ptr<CMenuItemData>> m_standIns;  // for items that carry no item data
    MenuSize m_size;
};

// Where a popup of the size opens for a point: to the right of and below it, or flipped to the left
// or upwards where the screen ends there.
Rect PlacePopup(int x, int y, MenuSize size, const Rect& screen);
// Where a sub-menu opens beside its item: right of the parent window, level with the item, or left
// of the parent window when the screen ends; kept on the screen vertically.
Rect PlaceSubMenu(const Rect& parentWindow, const Rect& parentItem, MenuSize size, const Rect& screen);

}  // namespace tessra

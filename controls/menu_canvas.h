#pragma once
// The surface an owner-drawn menu item is drawn on, and the two records of measuring and drawing
// one item. The GUI paints the canvas on its popup window; tests record it.

#include "controls/menu_types.h"
#include "controls/pixel_image.h"
#include "controls/system_menu.h"

#include <string_view>

class CMenuItemData;

namespace tessra {

class IMenuCanvas {
public:
    virtual ~IMenuCanvas() = default;
    virtual void FillRect(const Rect& rect, COLORREF color) = 0;
    // One line of text in the menu font, vertically centred in the rectangle, left- or
    // right-aligned (DT_LEFT, DT_RIGHT); "&" marks the underlined mnemonic.
    virtual void DrawText(const Rect& rect, std::wstring_view text, UINT format, COLORREF color) = 0;
    // An image with its top-left corner at (x, y); transparent pixels are left alone.
    virtual void DrawImage(int x, int y, const PixelImage& image) = 0;
    // A filled ellipse inside the rectangle, outline and fill in the colour.
    virtual void Ellipse(const Rect& rect, COLORREF color) = 0;
};

// The drawing of one item: where, in which state, with which data.
struct MenuDrawItemInfo {
    IMenuCanvas* canvas = nullptr;
    Rect rcItem;
    UINT itemState = 0;  // ODS_SELECTED, ODS_GRAYED, ODS_CHECKED
    CMenuItemData* itemData = nullptr;
    UINT itemID = 0;
    MenuHandle menu = 0;
};

// The measuring of one item.
struct MenuMeasureItemInfo {
    UINT itemID = 0;
    CMenuItemData* itemData = nullptr;
    UINT itemWidth = 0;   // filled by the measuring
    UINT itemHeight = 0;  // filled by the measuring
};

}  // namespace tessra

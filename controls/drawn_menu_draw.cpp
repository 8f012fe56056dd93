// CDrawnMenu: drawing one item in the classic 3-D style or the flat XP style.

#include "controls/drawn_menu.h"

#include "controls/disabled_image.h"
#include "controls/menu_platform.h"
#include "controls/menu_text.h"

#include <algorithm>

using namespace tessra;

namespace {

COLORREF Sys(int index)
{
    return MenuPlatform().GetSysColor(index);
}

// A rectangle's outline: top and left in one colour, right and bottom in the other.
void Draw3dRect(IMenuCanvas& dc, const Rect& r, COLORREF topLeft, COLORREF bottomRight)
{
    const int cx = r.Width();
    const int cy = r.Height();
    if (cx <= 0 || cy <= 0) return;
    // Both strips of the first colour stop one pixel short, so the top-right and bottom-left
    // corners take the second colour. In a rectangle 10 wide at x 0 the top strip covers x 0 to 8,
    // and column 9 belongs to the right strip.
    dc.FillRect({r.left, r.top, r.left + cx - 1, r.top + 1}, topLeft);
    dc.FillRect({r.left, r.top, r.left + 1, r.top + cy - 1}, topLeft);
    dc.FillRect({r.right - 1, r.top, r.right, r.bottom}, bottomRight);
    dc.FillRect({r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
}

// An etched line along the top of the rectangle: shadow, then highlight below it.
void DrawEtchedTop(IMenuCanvas& dc, const Rect& r)
{
    // Only the width is tested. The two rows start at r.top whatever r.bottom says, so the caller
    // places the line by choosing the top.
    if (r.right <= r.left) return;
    dc.FillRect({r.left, r.top, r.right, r.top + 1}, Sys(COLOR_3DSHADOW));
    dc.FillRect({r.left, r.top + 1, r.right, r.top + 2}, Sys(COLOR_3DHILIGHT));
}

bool IsRadioItem(const MenuDrawItemInfo& item)
{
    return HasRadioMark(item.menu, item.itemID, 0);
}

// The label (before the first TAB) left-aligned and the accelerator (after the last TAB)
// right-aligned; a text with a TAB leaves the image width free at the right.
void DrawItemText(IMenuCanvas& dc, Rect textRect, const std::wstring& text, int imageWidth, COLORREF color)
{
    const MenuTextParts parts = SplitMenuText(text);
    // Only the right edge moves, so the label keeps its left start while the accelerator ends
    // imageWidth pixels before the item's edge.
    if (parts.hasTab) textRect.right -= imageWidth;
    if (!parts.label.empty()) dc.DrawText(textRect, parts.label, DT_LEFT | DT_SINGLELINE | DT_VCENTER, color);
    if (!parts.accelerator.empty()) dc.DrawText(textRect, parts.accelerator, DT_RIGHT | DT_SINGLELINE | DT_VCENTER, color);
}

struct ItemGeometry {
    int dy;
    Rect f1;  // the image cell
    Rect f2;  // the image cell with its frame
    Rect text;
};

// Lays out one item for both styles. With a 16 by 16 image in a row 26 high, dy is (26 - 4 - 16) /
// 2 = 3, f2 spans left to left + 20 and top + 3 to top + 23, f1 lies one pixel inside it on each
// side, and the text starts at left + 25. A row too low for the image gives dy 0 rather than a
// negative shift.
ItemGeometry Geometry(const Rect& r, int iw, int ih)
{
    ItemGeometry g{};
    g.dy = std::max(0, (r.Height() - 4 - ih) / 2);
    g.f1 = {r.left + 1, r.top + 1 + g.dy, r.left + 3 + iw, r.top + ih + 3 + g.dy};
    g.f2 = {r.left, r.top + g.dy, r.left + 4 + iw, r.top + ih + 4 + g.dy};
    g.text = {r.left + iw + 9, r.top - 1, r.right, r.bottom - 1};
    return g;
}

// The result may be null, for an item without a list or when the list gives none for the index, so
// callers test it before drawing.
const PixelImage* ItemImage(const CMenuItemData& data)
{
    return data.m_imageList ? data.m_imageList->Get(data.m_imageIndex) : nullptr;
}

}  // namespace

// Moves each channel towards 255 by the given share of the remaining distance, dropping the
// fraction: 100 with factor 0.85 becomes 100 + 131.75, stored as 231. A factor of 0 or less, or
// above 1, leaves the colour unchanged.
COLORREF CDrawnMenu::LightenColor(COLORREF color, double factor)
{
    if (factor <= 0.0 || factor > 1.0) return color;
    auto lighten = [factor](int c) { return static_cast<int>(c + (255 - c) * factor); };
    return Rgb(lighten(RedOf(color)), lighten(GreenOf(color)), lighten(BlueOf(color)));
}

// Outside the modern shell both colours start as COLOR_MENU, so the branch below is taken there.
// It keeps the image column visible against the item by tinting the column and turning the menu
// white.
CDrawnMenu::XPColors CDrawnMenu::GetXPColors()
{
    XPColors colors{IsModernShell() ? Sys(COLOR_3DFACE) : Sys(COLOR_MENU), Sys(COLOR_MENU)};
    if (colors.column == colors.menu) {
        colors.column = LightenColor(colors.column, 0.35);
        colors.menu = Rgb(255, 255, 255);
    }
    return colors;
}

void CDrawnMenu::DrawCheckMark(IMenuCanvas& dc, int x, int y, COLORREF color)
{
    // Top offsets of seven strips, each one pixel wide and three high. They go down to 4 and back
    // up to 0, so the mark fits in 7 by 7 pixels with its lowest point in the third strip.
    static constexpr int kStart[7] = {2, 3, 4, 3, 2, 1, 0};
    for (int i = 0; i < 7; ++i) dc.FillRect({x + i, y + kStart[i], x + i + 1, y + kStart[i] + 3}, color);
}

void CDrawnMenu::DrawRadioDot(IMenuCanvas& dc, int x, int y, COLORREF color)
{
    dc.Ellipse({x, y, x + 6, y + 6}, color);
}

// Cuts the image to the menu's image size from its top-left corner. An index without an image
// gives a new bitmap of that size, so the disabled drawing has something to work on.
PixelImage CDrawnMenu::GetImageBitmap(const ImageList& list, int index) const
{
    const PixelImage* image = list.Get(index);
    return image ? image->Crop(0, 0, m_imageWidth, m_imageHeight) : PixelImage(m_imageWidth, m_imageHeight);
}

// The background is passed in because the styles differ: the classic one gives its item
// background, the XP one its image column colour.
void CDrawnMenu::DrawDisabledImage(IMenuCanvas& dc, int x, int y, int width, int height, const PixelImage& bitmap,
                                   COLORREF background)
{
    EmbossColors colors;
    colors.face = Sys(COLOR_3DFACE);
    colors.highlight = Sys(COLOR_3DHILIGHT);
    colors.shadow = Sys(COLOR_3DSHADOW);
    colors.background = background;
    dc.DrawImage(x, y, EmbossDisabledImage(bitmap.Crop(0, 0, width, height), colors));
}

void CDrawnMenu::DrawItem(const MenuDrawItemInfo& item)
{
    // The flat style needs both mode 1 and a device without a palette; any other mode value falls
    // back to the classic style.
    if (MenuPlatform().IsPaletteDevice() || GetMenuDrawMode() != 1) DrawItemClassic(item);
    else DrawItemXP(item);
}

void CDrawnMenu::DrawItemClassic(const MenuDrawItemInfo& item)
{
    if (!item.canvas || !item.itemData) return;
    IMenuCanvas& dc = *item.canvas;
    const CMenuItemData& data = *item.itemData;
    const Rect& r = item.rcItem;
    const bool modern = IsModernShell();
    const COLORREF back = modern ? Sys(COLOR_3DFACE) : Sys(COLOR_MENU);
    const int iw = m_imageWidth;
    const ItemGeometry g = Geometry(r, iw, m_imageHeight);

    // Separators are finished before the state flags are read, so selection and check marks have
    // no effect on them. The line sits at half height: in a row 6 high it starts at top + 3.
    if (data.m_flags & MF_SEPARATOR) {
        dc.FillRect(r, back);
        DrawEtchedTop(dc, {r.left, r.top + (r.Height() >> 1), r.right, r.bottom});
        return;
    }

    const bool selected = item.itemState & ODS_SELECTED;  // a disabled item keeps it
    const bool grayed = item.itemState & ODS_GRAYED;
    const bool checked = item.itemState & ODS_CHECKED;
    const bool hasImage = data.m_imageSource != -1;

    COLORREF textColor = Sys(COLOR_MENUTEXT);
    if (!selected) {
        dc.FillRect(r, back);
        Draw3dRect(dc, r, back, back);
    } else {
        Rect highlight = r;
        // The bar starts right of the image cell so that the cell keeps its own background. With
        // images 16 wide it begins at left + 21, while f2 ends at left + 20.
        if (hasImage || checked) highlight.left = r.left + 5 + iw;
        dc.FillRect(highlight, Sys(COLOR_HIGHLIGHT));
        textColor = Sys(COLOR_HIGHLIGHTTEXT);
    }

    if (hasImage) {
        Draw3dRect(dc, g.f1, back, back);
        const PixelImage* image = ItemImage(data);
        if (grayed) {
            // A missing list is replaced by a bitmap of the menu's image size, so the list is not
            // dereferenced when null.
            const PixelImage bitmap = data.m_imageList ? GetImageBitmap(*data.m_imageList, data.m_imageIndex) : PixelImage(iw, m_imageHeight);
            Draw3dRect(dc, g.f2, back, back);
            DrawDisabledImage(dc, r.left + 2, r.top + 2 + g.dy, iw, m_imageHeight, bitmap, back);
        } else {
            if (selected) {
                dc.FillRect(g.f1, back);
                // Shadow at the top left makes the frame look pressed in, which marks a checked
                // item; the swapped colours below make an unchecked one look raised under the
                // selection.
                if (modern && checked) Draw3dRect(dc, g.f2, Sys(COLOR_3DSHADOW), Sys(COLOR_3DHILIGHT));
                else if (modern) Draw3dRect(dc, g.f2, Sys(COLOR_3DHILIGHT), Sys(COLOR_3DSHADOW));
            } else if (!checked) {
                dc.FillRect(g.f1, back);
                Draw3dRect(dc, g.f2, back, back);
            } else {
                dc.FillRect(g.f1, Sys(COLOR_3DLIGHT));
                if (modern) Draw3dRect(dc, g.f2, Sys(COLOR_3DSHADOW), Sys(COLOR_3DHILIGHT));
            }
            // An item can be marked as having an image while the lookup finds none; its cell is
            // then painted but stays empty.
            if (image) dc.DrawImage(r.left + 2, r.top + 2 + g.dy, *image);
        }
    } else if (checked) {
        // The mark is drawn only for items without an image. Where there is an image, the fill and
        // frame of its cell show the checked state instead.
        DrawClassicCheck(item, g.dy, IsRadioItem(item));
    }

    const std::wstring& text = data.GetWideText();
    if (!grayed) {
        DrawItemText(dc, g.text, text, iw, textColor);
    } else if (!selected) {
        // The light copy goes one pixel down and right and must come first, because the gray text
        // drawn over it leaves just an edge showing, which gives the engraved look.
        DrawItemText(dc, g.text.Offset(1, 1), text, iw, Sys(COLOR_3DHILIGHT));
        DrawItemText(dc, g.text, text, iw, Sys(COLOR_GRAYTEXT));
    } else {
        DrawItemText(dc, g.text, text, iw, back);
    }
}

// Uses item.canvas without a test; DrawItemClassic has already returned when it is null. The dy
// passed in is the centring offset from Geometry, so the box lines up with the image cells of
// other items.
void CDrawnMenu::DrawClassicCheck(const MenuDrawItemInfo& item, int dy, bool radio) const
{
    IMenuCanvas& dc = *item.canvas;
    const Rect& r = item.rcItem;
    const bool modern = IsModernShell();
    const Rect box{r.left + 1, r.top + 2 + dy, r.left + 1 + m_imageWidth, r.top + m_imageHeight + 2 + dy};
    const bool selected = item.itemState & ODS_SELECTED;
    dc.FillRect(box, selected || !modern ? Sys(COLOR_MENU) : Sys(COLOR_3DLIGHT));
    if (modern) Draw3dRect(dc, box, Sys(COLOR_3DSHADOW), Sys(COLOR_3DHILIGHT));
    if (radio) DrawRadioDot(dc, box.left + 5, box.top + 4, Sys(COLOR_MENUTEXT));
    else DrawCheckMark(dc, box.left + 4, box.top + 4, Sys(COLOR_MENUTEXT));
}

void CDrawnMenu::DrawItemXP(const MenuDrawItemInfo& item)
{
    if (!item.canvas || !item.itemData) return;
    IMenuCanvas& dc = *item.canvas;
    const CMenuItemData& data = *item.itemData;
    const Rect& r = item.rcItem;
    const bool modern = IsModernShell();
    const int iw = m_imageWidth;
    const ItemGeometry g = Geometry(r, iw, m_imageHeight);

    // Compares the system colours themselves, not the pair from GetXPColors, which replaces them
    // when they are equal. Outside the modern shell this is false, and the lighter selection and
    // disabled text are used.
    const bool distinct = (modern ? Sys(COLOR_3DFACE) : Sys(COLOR_MENU)) != Sys(COLOR_MENU);
    const auto [column, menu] = GetXPColors();
    const COLORREF highlight = Sys(COLOR_HIGHLIGHT);
    const COLORREF selection = LightenColor(highlight, distinct ? 0.7 : 0.85);
    const COLORREF checkedCell = LightenColor(highlight, 0.85);
    const COLORREF disabledText = distinct ? Sys(COLOR_GRAYTEXT) : LightenColor(Sys(COLOR_GRAYTEXT), 0.55);
    const Rect columnRect{r.left, r.top, r.left + 5 + iw, r.bottom};

    const bool grayed = item.itemState & ODS_GRAYED;
    const bool selected = (item.itemState & ODS_SELECTED) && !grayed;  // never for a disabled item
    const bool checked = item.itemState & ODS_CHECKED;

    if (data.m_flags & MF_SEPARATOR) {
        dc.FillRect(r, menu);
        // The column goes over the menu fill, so this order matters: filling the whole row second
        // would wipe the column out.
        dc.FillRect(columnRect, column);
        Draw3dRect(dc, columnRect, column, column);
        // The line starts 4 pixels after the column, at left + iw + 9, which is also where
        // Geometry starts the text.
        DrawEtchedTop(dc, {columnRect.right + 4, r.top + r.Height() / 2, r.right, r.bottom});
        return;
    }

    if (!selected) {
        dc.FillRect(r, menu);
        Draw3dRect(dc, r, menu, menu);
        dc.FillRect(columnRect, column);
        Draw3dRect(dc, columnRect, column, column);
    } else {
        dc.FillRect(r, selection);
        Draw3dRect(dc, r, highlight, highlight);
    }

    if (data.m_imageSource != -1) {
        Draw3dRect(dc, g.f1, column, column);
        const PixelImage* image = ItemImage(data);
        if (grayed) {
            const PixelImage bitmap = data.m_imageList ? GetImageBitmap(*data.m_imageList, data.m_imageIndex) : PixelImage(iw, m_imageHeight);
            Draw3dRect(dc, g.f2, column, column);
            DrawDisabledImage(dc, r.left + 2, r.top + 2 + g.dy, iw, m_imageHeight, bitmap, column);
        } else {
            if (selected) {
                // This fill covers the column-coloured outline drawn on f1 above, so the cell
                // blends into the selection.
                dc.FillRect(g.f1, selection);
                if (modern && checked) Draw3dRect(dc, {r.left, r.top, r.left + 4 + iw, r.bottom}, highlight, highlight);
            } else if (!checked) {
                dc.FillRect(g.f1, column);
                Draw3dRect(dc, g.f2, column, column);
            } else {
                // When the face and menu colours differ the cell ends one pixel above the row's
                // bottom; otherwise it takes the full height.
                const Rect cell{r.left + 1, r.top, r.left + 4 + iw, r.bottom - (distinct ? 1 : 0)};
                dc.FillRect(cell, checkedCell);
                Draw3dRect(dc, cell, highlight, highlight);
            }
            if (image) dc.DrawImage(r.left + 3, r.top + 2 + g.dy, *image);
        }
    } else if (checked) {
        DrawXPCheck(item, g.dy, IsRadioItem(item), distinct);
    }

    // The text colour does not change with selection, since the selection here is a lightened tint
    // and not the full highlight colour. A disabled item is treated as unselected above, so its
    // text stands on the menu colour.
    DrawItemText(dc, g.text, data.GetWideText(), iw, grayed ? disabledText : Sys(COLOR_MENUTEXT));
}

// The box starts one pixel further right than the classic one and grows by one row when distinct
// is set. As in DrawClassicCheck, the caller must have checked the canvas.
void CDrawnMenu::DrawXPCheck(const MenuDrawItemInfo& item, int dy, bool radio, bool distinct) const
{
    IMenuCanvas& dc = *item.canvas;
    const Rect& r = item.rcItem;
    const COLORREF highlight = Sys(COLOR_HIGHLIGHT);
    const Rect box{r.left + 2, r.top + 2 + dy, r.left + 2 + m_imageWidth, r.top + m_imageHeight + 2 + dy + (distinct ? 1 : 0)};
    dc.FillRect(box, LightenColor(highlight, 0.85));
    Draw3dRect(dc, box, highlight, highlight);
    if (radio) DrawRadioDot(dc, box.left + 5, box.top + 4, Sys(COLOR_MENUTEXT));
    else DrawCheckMark(dc, box.left + 5, box.top + 4, Sys(COLOR_MENUTEXT));
}

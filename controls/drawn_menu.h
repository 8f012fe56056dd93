#pragma once
// CDrawnMenu: a menu whose popup items are owner-drawn. Every item carries a text (an accelerator
// after a TAB), an optional 16 x 15 image from a toolbar bitmap and the usual check, radio,
// disabled and separator states; items are drawn in the classic 3-D style or the flat "Office XP"
// style. The object holds the item data, loads menu templates, appends items, attaches toolbar
// images, measures and draws items, finds keyboard shortcuts and keeps its item data in step with
// the menu when other code changes the menu behind its back.

#include "controls/menu_canvas.h"
#include "controls/menu_item_data.h"
#include "controls/menu_object.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CDrawnMenu : public CMenu {
public:
    CDrawnMenu();
    ~CDrawnMenu() override;

    // A heap menu that the menu it is appended to as a popup deletes when that menu is destroyed.
    static CDrawnMenu* NewSubMenu();

    virtual void DrawItem(const tessra::MenuDrawItemInfo& item);
    virtual void MeasureItem(tessra::MenuMeasureItemInfo& item);
    // Builds the whole menu from a menu template: a menu bar whose popups are owner-drawn.
    virtual bool LoadMenu(UINT id);
    virtual bool LoadMenu(const std::string& name);
    bool DestroyMenu() override;

    // Appends an item with ANSI text; imageSource is a toolbar whose button for the command gives
    // the image, or -1. A popup item passes MF_POPUP and the sub-menu's handle as its id.
    bool AppendMenu(UINT flags, UINT id, const std::string& text, int imageSource = -1);
    bool AppendOwnerDrawItem(const std::wstring& text, UINT flags, UINT id, int imageSource);

    // Gives every item whose command has a button in the toolbar that button's image.
    bool LoadToolbar(UINT toolbarId);
    // LoadToolbar for each id in order; true only when every one succeeded.
    bool LoadToolbars(const UINT* toolbarIds, int count);

    // The ANSI text of an item, by position (MF_BYPOSITION) or by command.
    bool GetItemText(UINT item, std::string& text, UINT flags) const;

    // Whether the menu is a popup appended to some owner-drawn menu.
    static bool IsMenu(const CMenu* menu);
    static bool IsMenu(tessra::MenuHandle menu);
    // Brings the item data of an owner-drawn menu in step with its items (before it opens).
    static void UpdateMenu(CMenu* menu);
    // The answer to a typed character in an open popup: position | (MNC_EXECUTE << 16) of the first
    // item whose text holds "&" and the character, or 0.
    static long FindKeyboardShortcut(UINT character, UINT flags, CMenu* menu);

    // The drawing style in force: 1 the XP style, any other value the classic style.
    static int GetMenuDrawMode();
    // The two drawing-mode settings: one for systems whose menu colour equals the 3-D face colour
    // (classic look), one for the others (new look). Both start at 1.
    static void SetMenuDrawModes(int classicLook, int newLook);
    static int GetClassicLookDrawMode();
    static int GetNewLookDrawMode();

    static int ProbeWindowsVersion();
    static bool IsModernShell();

    // Each channel moved towards white by the factor; factors outside (0, 1] change nothing.
    static COLORREF LightenColor(COLORREF color, double factor);
    // The XP style's image-column and menu colours.
    struct XPColors {
        COLORREF column;
        COLORREF menu;
    };
    static XPColors GetXPColors();

    const std::vector<std::unique_ptr<CMenuItemData>>& GetItemList() const { return m_items; }
    const std::vector<tessra::MenuHandle>& GetSubMenuList() const { return m_subMenus; }
    int GetImageWidth() const { return m_imageWidth; }
    int GetImageHeight() const { return m_imageHeight; }

    // The item data at a place of the menu tree: the item's own owner-draw data, or the entry of
    // the item list of the menu object that holds the place.
    static CMenuItemData* ItemDataAt(tessra::MenuHandle menu, int position);

    // Drawing parts, public for the popup window and the tests.
    void DrawItemClassic(const tessra::MenuDrawItemInfo& item);
    void DrawItemXP(const tessra::MenuDrawItemInfo& item);
    static void DrawCheckMark(tessra::IMenuCanvas& dc, int x, int y, COLORREF color);
    static void DrawRadioDot(tessra::IMenuCanvas& dc, int x, int y, COLORREF color);
    // The image rendered as the menu shows it: iw x ih, transparent where the image is.
    tessra::PixelImage GetImageBitmap(const tessra::ImageList& list, int index) const;
    static void DrawDisabledImage(tessra::IMenuCanvas& dc, int x, int y, int width, int height,
                                  const tessra::PixelImage& bitmap, COLORREF background);

protected:
    void RebuildItemList();
    void AlignAcceleratorTexts();
    bool GetToolbarImageIndex(UINT command, UINT toolbarId, int& imageIndex) const;
    bool AddBitmapToImageList(tessra::ImageList& list, UINT bitmapId) const;
    void ModifyOwnerDrawItem(const std::wstring* text, UINT command, const tessra::ImageList* source, int imageIndex);
    static void CopyImageToList(const tessra::ImageList* source, int index, std::unique_ptr<tessra::ImageList>& target);
    CMenuItemData* AttachItemData(int position, const std::wstring& text, UINT flags, UINT id);

private:
    void DrawClassicCheck(const tessra::MenuDrawItemInfo& item, int dy, bool radio) const;
    void DrawXPCheck(const tessra::MenuDrawItemInfo& item, int dy, bool radio, bool distinct) const;

    std::vector<std::unique_ptr<CMenuItemData>> m_items;
    std::vector<tessra::MenuHandle> m_subMenus;
    int m_imageWidth = 16;
    int m_imageHeight = 15;
    bool m_ownedByParent = false;
};

/*
 * Keeps a list of item data beside each native menu, position for position, so that owner-drawn
 * items can be measured and found again. LoadMenu and AppendMenu both go through
 * AppendOwnerDrawItem, the place here where the list and the native menu grow together;
 * DestroyMenu takes both down along with the sub-menus the menu owns. A registry shared by all
 * menus records which handles were appended as popups, and two shared settings choose the drawing
 * style. The native menu must be created before items are appended.
 */
#include "controls/drawn_menu.h"

#include "controls/menu_platform.h"
#include "controls/menu_resources.h"
#include "controls/menu_text.h"

#include <algorithm>

using namespace tessra;

namespace {

// Every popup menu appended as a popup item to any owner-drawn menu.
std::vector<MenuHandle>& SubMenuRegistry()
{
    static std::vector<MenuHandle> registry;
    return registry;
}

void Unregister(MenuHandle menu)
{
    auto& registry = SubMenuRegistry();
    registry.erase(std::remove(registry.begin(), registry.end(), menu), registry.end());
}

// Shared by all menus. GetMenuDrawMode picks one of the two by the desktop's colours, on every
// call.
int g_classicLookDrawMode = 1;
int g_newLookDrawMode = 1;

}  // namespace

CDrawnMenu::CDrawnMenu() = default;

// Deleting an owned sub-menu comes through here again for its own sub-menus, so a whole tree goes
// with its root.
CDrawnMenu::~CDrawnMenu()
{
    CDrawnMenu::DestroyMenu();
    m_subMenus.clear();
    m_items.clear();
    CMenu::DestroyMenu();
}

// The flag only takes effect once a parent has the handle in its list. Until an append succeeds,
// the caller owns the object and must delete it.
CDrawnMenu* CDrawnMenu::NewSubMenu()
{
    auto* menu = new CDrawnMenu;
    menu->m_ownedByParent = true;
    return menu;
}

bool CDrawnMenu::LoadMenu(UINT id)
{
    return LoadMenu(ResourceName(id));
}

bool CDrawnMenu::LoadMenu(const std::string& name)
{
    const MenuTemplate* menuTemplate = FindMenuTemplate(name);
    if (!menuTemplate) return false;
    // Happens only once the template is found, so an unknown name leaves the present menu as it
    // was.
    if (m_hMenu) DestroyMenu();
    if (!CreateMenu()) return false;

    struct Level {
        CDrawnMenu* menu;
        bool ended;
    };
    // The stack holds the menus still being filled, the bar at the bottom and the innermost popup
    // on top.
    std::vector<Level> levels{{this, false}};
    for (const MenuTemplateItem& entry : *menuTemplate) {
        if (levels.empty()) break;
        const bool lastOfLevel = entry.flags & MF_END;
        const UINT flags = entry.flags & ~MF_END;
        if (!(flags & MF_POPUP)) {
            levels.back().menu->AppendOwnerDrawItem(entry.text, flags, entry.id, -1);
            if (lastOfLevel) levels.back().ended = true;
            // One plain item can close several levels. If the bar's last entry is a popup File and
            // its last item is Exit, File has already marked the bar as ended; Exit marks File,
            // and both are popped here. Each menu is aligned as it closes, when its items are
            // complete.
            while (!levels.empty() && levels.back().ended) {
                levels.back().menu->AlignAcceleratorTexts();
                levels.pop_back();
            }
        } else {
            // Marked but not popped yet: the level must stay on the stack until the sub-menu above
            // it is finished.
            if (lastOfLevel) levels.back().ended = true;
            CDrawnMenu* subMenu = NewSubMenu();
            subMenu->CreatePopupMenu();
            if (!levels.back().menu->AppendOwnerDrawItem(entry.text, flags, subMenu->GetSafeHmenu(), -1)) {
                delete subMenu;
                // Leaves levels on the stack, so the check after the loop discards the whole menu.
                break;
            }
            levels.push_back({subMenu, false});
        }
    }
    if (!levels.empty()) {
        // A template that ends before its last level closed is damaged: nothing is loaded.
        DestroyMenu();
        return false;
    }

    // The menu bar itself shows plain text items; only the popups are owner-drawn.
    for (std::size_t position = 0; position < m_items.size(); ++position) {
        CMenuItemData& data = *m_items[position];
        const std::wstring text = AnsiToWide(data.GetText());
        const auto item = static_cast<UINT>(position);
        if (data.m_flags & MF_POPUP) {
            tessra::ModifyMenu(m_hMenu, item, MF_POPUP | MF_BYPOSITION, data.m_commandId, text);
            data.m_flags = MF_POPUP | MF_BYPOSITION;
        } else {
            tessra::ModifyMenu(m_hMenu, item, MF_BYPOSITION, data.m_commandId, text);
            data.m_flags = MF_BYPOSITION;
        }
    }
    return true;
}

// Pads the labels before a TAB with blanks until the accelerators start in one column. The target
// is the widest label plus one blank, and items without a TAB count towards it too. If every
// character were 8 wide, "Save as" and "Open" would give a target of 64, so "Save as" gets one
// blank and "Open" four. Running it again on padded texts would widen the column by another blank.
void CDrawnMenu::AlignAcceleratorTexts()
{
    IMenuPlatform& platform = MenuPlatform();
    // The smaller count keeps the index inside both the list and the menu; a negative count is
    // taken as 0.
    const std::size_t count = std::min(m_items.size(), static_cast<std::size_t>(std::max(0, GetMenuItemCount(m_hMenu))));
    auto labelOf = [](const std::string& text) { return text.substr(0, text.find('\t')); };
    int widest = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string label = labelOf(m_items[i]->GetText()) + " ";
        widest = std::max(widest, platform.GetMenuTextExtent(AnsiToWide(label)).cx);
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::string text = m_items[i]->GetText();
        const std::size_t tab = text.find('\t');
        if (tab == std::string::npos) continue;
        std::string label = text.substr(0, tab);
        for (int width = platform.GetMenuTextExtent(AnsiToWide(label)).cx; width < widest;) {
            label += ' ';
            const int wider = platform.GetMenuTextExtent(AnsiToWide(label)).cx;
            if (wider <= width) break;  // a font whose blank has no width would never get there
            width = wider;
        }
        m_items[i]->SetText(label + text.substr(tab));
    }
}

bool CDrawnMenu::AppendMenu(UINT flags, UINT id, const std::string& text, int imageSource)
{
    return AppendOwnerDrawItem(AnsiToWide(text), flags, id, imageSource);
}

bool CDrawnMenu::AppendOwnerDrawItem(const std::wstring& text, UINT flags, UINT id, int imageSource)
{
    // An id of 0 makes a separator whatever other flags were passed; only MF_BYPOSITION survives.
    if (id == 0) flags = (flags & MF_BYPOSITION) ? (MF_SEPARATOR | MF_OWNERDRAW | MF_BYPOSITION) : (MF_SEPARATOR | MF_OWNERDRAW);
    else flags |= MF_OWNERDRAW;

    auto data = std::make_unique<CMenuItemData>();
    data->SetWideText(text);
    data->m_imageSource = imageSource;
    data->m_imageIndex = -1;
    if (imageSource >= 0) {
        data->m_imageIndex = 0;
        GetToolbarImageIndex(id, static_cast<UINT>(imageSource), data->m_imageIndex);
        data->m_imageList = std::make_unique<ImageList>(m_imageWidth, m_imageHeight);
        if (!AddBitmapToImageList(*data->m_imageList, static_cast<UINT>(imageSource))) {
            // Without the bitmap the item goes back to having no image, and all three image fields
            // must say so together.
            data->m_imageList.reset();
            data->m_imageIndex = -1;
            data->m_imageSource = -1;
        }
    }
    data->m_flags = flags;
    data->m_commandId = id;

    // The native item keeps this bare pointer while m_items owns the data. The data sits on the
    // heap, so its address holds when the vector grows.
    CMenuItemData* raw = data.get();
    if (!tessra::AppendMenu(m_hMenu, flags, id, std::wstring(), raw)) return false;  // keeps list and menu alike
    m_items.push_back(std::move(data));
    if (flags & MF_POPUP) {
        SubMenuRegistry().push_back(id);
        m_subMenus.push_back(id);
    }
    return true;
}

bool CDrawnMenu::DestroyMenu()
{
    if (m_hMenu) Unregister(m_hMenu);
    // Taking the list out of the member first means that a second call, such as the destructor's,
    // finds no sub-menu to delete again.
    const std::vector<MenuHandle> subMenus = std::move(m_subMenus);
    m_subMenus.clear();
    for (auto it = subMenus.rbegin(); it != subMenus.rend(); ++it) {
        Unregister(*it);
        auto* subMenu = dynamic_cast<CDrawnMenu*>(CMenu::FromHandlePermanent(*it));
        // Only menus made by NewSubMenu are deleted; a popup object appended by other code stays
        // with its owner.
        if (subMenu && subMenu->m_ownedByParent) delete subMenu;
    }
    m_items.clear();
    return CMenu::DestroyMenu();
}

bool CDrawnMenu::GetItemText(UINT item, std::string& text, UINT flags) const
{
    if (flags & MF_BYPOSITION) {
        if (item >= m_items.size()) return false;
        text = m_items[item]->GetText();
        return true;
    }
    // A command may lie in a sub-menu, so the data is looked up in the menu where it was found,
    // not in this object's list.
    const MenuItemPlace place = FindMenuItem(m_hMenu, item, 0);
    if (!place.menu) return false;
    const CMenuItemData* data = ItemDataAt(place.menu, place.position);
    if (!data) return false;
    text = data->GetText();
    return true;
}

CMenuItemData* CDrawnMenu::ItemDataAt(MenuHandle menu, int position)
{
    if (auto* data = static_cast<CMenuItemData*>(GetMenuItemData(menu, static_cast<UINT>(position), MF_BYPOSITION))) return data;
    // Items that carry no data of their own, such as the plain text items of a loaded menu bar,
    // are answered from the owner's list by position.
    const auto* owner = dynamic_cast<const CDrawnMenu*>(CMenu::FromHandlePermanent(menu));
    if (!owner || position < 0 || position >= static_cast<int>(owner->m_items.size())) return nullptr;
    return owner->m_items[static_cast<std::size_t>(position)].get();
}

bool CDrawnMenu::IsMenu(const CMenu* menu)
{
    return menu && IsMenu(menu->GetSafeHmenu());
}

bool CDrawnMenu::IsMenu(MenuHandle menu)
{
    const auto& registry = SubMenuRegistry();
    // Finds appended popups only: a menu bar or a popup shown on its own is not in the registry.
    return menu && std::find(registry.begin(), registry.end(), menu) != registry.end();
}

void CDrawnMenu::UpdateMenu(CMenu* menu)
{
    if (auto* drawn = dynamic_cast<CDrawnMenu*>(menu)) drawn->RebuildItemList();
}

int CDrawnMenu::GetMenuDrawMode()
{
    IMenuPlatform& platform = MenuPlatform();
    const COLORREF menuColor = platform.GetSysColor(COLOR_MENU);
    const COLORREF face = IsModernShell() ? platform.GetSysColor(COLOR_3DFACE) : menuColor;
    // Without the modern shell, face was set to the menu colour above, so the classic setting
    // applies.
    return face != menuColor ? g_newLookDrawMode : g_classicLookDrawMode;
}

void CDrawnMenu::SetMenuDrawModes(int classicLook, int newLook)
{
    g_classicLookDrawMode = classicLook;
    g_newLookDrawMode = newLook;
}

int CDrawnMenu::GetClassicLookDrawMode() { return g_classicLookDrawMode; }
int CDrawnMenu::GetNewLookDrawMode() { return g_newLookDrawMode; }

int CDrawnMenu::ProbeWindowsVersion()
{
    // A current system with the modern shell: the class of the NT line from version 4 on.
    return 3;
}

bool CDrawnMenu::IsModernShell()
{
    static const int versionClass = ProbeWindowsVersion();
    return versionClass == 1 || versionClass == 3;
}

void CDrawnMenu::MeasureItem(MenuMeasureItemInfo& item)
{
    IMenuPlatform& platform = MenuPlatform();
    const int lineHeight = platform.GetMenuLineHeight();
    const CMenuItemData* data = item.itemData;
    if (data && (data->m_flags & MF_SEPARATOR)) {
        // With no width, a separator never widens the popup; it takes half a line, so a line
        // height of 17 gives 8.
        item.itemWidth = 0;
        item.itemHeight = static_cast<UINT>(lineHeight >> 1);
        return;
    }
    const MenuSize extent = platform.GetMenuTextExtent(data ? std::wstring_view(data->GetWideText()) : std::wstring_view());
    // Leaves room for two image widths: at 16 pixels each, a text 60 wide gives 60 + 32 + 1 = 93.
    // The height is at least the image's 15 plus 4, so 19.
    item.itemWidth = static_cast<UINT>(extent.cx + 2 * m_imageWidth + 1);
    item.itemHeight = static_cast<UINT>(std::max(lineHeight, m_imageHeight + 4));
}

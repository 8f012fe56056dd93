/*
 * Keeps menus in one process-wide table and refers to them by handle, so a sub-menu is just a
 * handle stored in its parent's item. Operations on an item go through Resolve and FindMenuItem,
 * which turn a position or command id into a menu and index. Destroying a menu, deleting an item
 * or replacing its sub-menu also destroys the sub-menu tree below. The table has no locking, so
 * calls from several threads need their own ordering.
 */
#include "controls/system_menu.h"

#include <unordered_map>
#include <vector>

namespace tessra {
namespace {

constexpr UINT kStoredFlags = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_OWNERDRAW | MF_SEPARATOR;

struct MenuItem {
    UINT flags = 0;
    UINT id = 0;  // for a popup item: the sub-menu's handle
    std::wstring text;
    void* data = nullptr;
    bool radioMark = false;
};

struct MenuData {
    bool isBar = false;
    std::vector<MenuItem> items;
    int defaultItem = -1;
};

std::unordered_map<MenuHandle, MenuData>& Menus()
{
    static std::unordered_map<MenuHandle, MenuData> menus;
    return menus;
}

MenuHandle g_nextHandle = kFirstMenuHandle;

// The pointer survives the creation of other menus, since unordered_map keeps its elements in
// place, but not the destruction of this one.
MenuData* Find(MenuHandle menu)
{
    const auto it = Menus().find(menu);
    return it == Menus().end() ? nullptr : &it->second;
}

MenuHandle Create(bool isBar)
{
    const MenuHandle handle = g_nextHandle++;
    Menus()[handle].isBar = isBar;
    return handle;
}

MenuItemPlace FindCommand(MenuHandle menu, UINT id, int depth)
{
    const MenuData* data = Find(menu);
    // The depth limit ends the search when menus contain each other in a loop; a destroyed
    // sub-menu is simply not found.
    if (!data || depth > 64) return {};
    for (std::size_t i = 0; i < data->items.size(); ++i) {
        const MenuItem& item = data->items[i];
        // A popup item's id is a handle and is not compared with the command. Its sub-menu is
        // searched before the items after it, so the first match in depth-first order wins.
        if (item.flags & MF_POPUP) {
            const MenuItemPlace inner = FindCommand(item.id, id, depth + 1);
            if (inner.menu) return inner;
        } else if (item.id == id) {
            return {menu, static_cast<int>(i)};
        }
    }
    return {};
}

// The result points into a menu's item vector, so it must not be used after items are added to or
// removed from that menu. placeOut is left untouched when nothing is found.
MenuItem* Resolve(MenuHandle menu, UINT item, UINT flags, MenuItemPlace* placeOut = nullptr)
{
    const MenuItemPlace place = FindMenuItem(menu, item, flags);
    if (!place.menu) return nullptr;
    if (placeOut) *placeOut = place;
    return &Find(place.menu)->items[static_cast<std::size_t>(place.position)];
}

void SetContent(MenuItem& target, UINT flags, UINT id, const std::wstring& text, void* data)
{
    // The mask drops MF_BYPOSITION, which tells how to find an item and is not part of its state.
    target.flags = flags & kStoredFlags;
    target.id = id;
    const bool ownerDrawn = flags & MF_OWNERDRAW;
    target.text = ownerDrawn || (flags & MF_SEPARATOR) ? std::wstring() : text;
    target.data = ownerDrawn ? data : nullptr;
}

}  // namespace

MenuHandle CreateMenu() { return Create(true); }
MenuHandle CreatePopupMenu() { return Create(false); }
bool IsMenuHandle(MenuHandle menu) { return Find(menu) != nullptr; }

bool DestroyMenu(MenuHandle menu)
{
    const auto it = Menus().find(menu);
    if (it == Menus().end()) return false;
    // The handles are copied because erasing the menu frees its items. Erasing comes before the
    // recursion, so a menu reached again through a loop is no longer found and the recursion ends.
    std::vector<MenuHandle> subMenus;
    for (const MenuItem& item : it->second.items) {
        if (item.flags & MF_POPUP) subMenus.push_back(item.id);
    }
    Menus().erase(it);
    for (const MenuHandle sub : subMenus) DestroyMenu(sub);
    return true;
}

bool AppendMenu(MenuHandle menu, UINT flags, UINT id, const std::wstring& text, void* data)
{
    MenuData* target = Find(menu);
    if (!target) return false;
    // A sub-menu must already exist and must not be the menu itself.
    if ((flags & MF_POPUP) && (id == menu || !IsMenuHandle(id))) return false;
    MenuItem item;
    SetContent(item, flags, id, text, data);
    target->items.push_back(item);
    return true;
}

bool ModifyMenu(MenuHandle menu, UINT item, UINT flags, UINT id, const std::wstring& text, void* data)
{
    MenuItem* target = Resolve(menu, item, flags);
    if (!target) return false;
    if ((flags & MF_POPUP) && !IsMenuHandle(id)) return false;
    // Giving a popup item the same handle again keeps its sub-menu. The old handle is saved first,
    // because SetContent overwrites the id.
    const bool dropsSubMenu = (target->flags & MF_POPUP) && (!(flags & MF_POPUP) || target->id != id);
    const MenuHandle oldSubMenu = target->id;
    SetContent(*target, flags, id, text, data);
    if (dropsSubMenu) DestroyMenu(oldSubMenu);
    return true;
}

bool RemoveMenu(MenuHandle menu, UINT item, UINT flags)
{
    MenuItemPlace place;
    if (!Resolve(menu, item, flags, &place)) return false;
    MenuData& data = *Find(place.menu);
    data.items.erase(data.items.begin() + place.position);
    // The default is kept by position and has to follow the shift: with default 4, removing item 2
    // makes it 3, and removing item 4 clears it.
    if (data.defaultItem == place.position) data.defaultItem = -1;
    else if (data.defaultItem > place.position) --data.defaultItem;
    return true;
}

bool DeleteMenu(MenuHandle menu, UINT item, UINT flags)
{
    MenuItemPlace place;
    const MenuItem* target = Resolve(menu, item, flags, &place);
    if (!target) return false;
    // The handle is read before RemoveMenu, which leaves target dangling. The removal uses the
    // resolved place, since a command id may have led into a sub-menu.
    const MenuHandle subMenu = (target->flags & MF_POPUP) ? target->id : 0;
    RemoveMenu(place.menu, static_cast<UINT>(place.position), MF_BYPOSITION);
    if (subMenu) DestroyMenu(subMenu);
    return true;
}

int GetMenuItemCount(MenuHandle menu)
{
    const MenuData* data = Find(menu);
    return data ? static_cast<int>(data->items.size()) : -1;
}

UINT GetMenuItemID(MenuHandle menu, int position)
{
    const MenuData* data = Find(menu);
    if (!data || position < 0 || position >= static_cast<int>(data->items.size())) return kMenuItemNotFound;
    const MenuItem& item = data->items[static_cast<std::size_t>(position)];
    return (item.flags & MF_POPUP) ? kMenuItemNotFound : item.id;
}

MenuHandle GetSubMenu(MenuHandle menu, int position)
{
    const MenuData* data = Find(menu);
    if (!data || position < 0 || position >= static_cast<int>(data->items.size())) return 0;
    const MenuItem& item = data->items[static_cast<std::size_t>(position)];
    return (item.flags & MF_POPUP) ? item.id : 0;
}

UINT GetMenuState(MenuHandle menu, UINT item, UINT flags)
{
    const MenuItem* target = Resolve(menu, item, flags);
    if (!target) return kMenuItemNotFound;
    if (target->flags & MF_POPUP) {
        const int count = GetMenuItemCount(target->id);
        // A grayed popup item with 3 sub-items answers 0x0311: count 3 in the second byte,
        // MF_POPUP and MF_GRAYED in the low one. Flags above the low byte, such as MF_OWNERDRAW,
        // are not reported here.
        return (static_cast<UINT>(count < 0 ? 0 : count) << 8) | (target->flags & 0xFF);
    }
    return target->flags;
}

std::wstring GetMenuString(MenuHandle menu, UINT item, UINT flags)
{
    const MenuItem* target = Resolve(menu, item, flags);
    return target ? target->text : std::wstring();
}

void* GetMenuItemData(MenuHandle menu, UINT item, UINT flags)
{
    const MenuItem* target = Resolve(menu, item, flags);
    return target ? target->data : nullptr;
}

UINT CheckMenuItem(MenuHandle menu, UINT item, UINT flags)
{
    MenuItem* target = Resolve(menu, item, flags);
    if (!target) return kMenuItemNotFound;
    const UINT previous = target->flags & MF_CHECKED;
    // The bit is cleared before the new one is merged in, so flags without MF_CHECKED remove the
    // check.
    target->flags = (target->flags & ~MF_CHECKED) | (flags & MF_CHECKED);
    return previous;
}

UINT EnableMenuItem(MenuHandle menu, UINT item, UINT flags)
{
    MenuItem* target = Resolve(menu, item, flags);
    if (!target) return kMenuItemNotFound;
    const UINT previous = target->flags & (MF_GRAYED | MF_DISABLED);
    // Both bits are replaced together; flags with neither of them enable the item again.
    target->flags = (target->flags & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
    return previous;
}

bool SetMenuItemRadioMark(MenuHandle menu, UINT item, UINT flags, bool radio)
{
    MenuItem* target = Resolve(menu, item, flags);
    if (!target) return false;
    target->radioMark = radio;
    return true;
}

bool HasRadioMark(MenuHandle menu, UINT item, UINT flags)
{
    const MenuItem* target = Resolve(menu, item, flags);
    return target && target->radioMark;
}

bool SetMenuDefaultItem(MenuHandle menu, UINT item, bool byPosition)
{
    MenuData* data = Find(menu);
    if (!data) return false;
    // kMenuItemNotFound serves here as the request for no default item.
    if (item == kMenuItemNotFound) {
        data->defaultItem = -1;
        return true;
    }
    int position = static_cast<int>(item);
    if (!byPosition) {
        position = -1;
        // Unlike FindMenuItem, this looks only at the menu's own items and not into sub-menus; if
        // an id occurs twice, the last one becomes the default.
        for (std::size_t i = 0; i < data->items.size(); ++i) {
            if (!(data->items[i].flags & MF_POPUP) && data->items[i].id == item) position = static_cast<int>(i);
        }
    }
    if (position < 0 || position >= static_cast<int>(data->items.size())) return false;
    data->defaultItem = position;
    return true;
}

int GetMenuDefaultItem(MenuHandle menu)
{
    const MenuData* data = Find(menu);
    return data ? data->defaultItem : -1;
}

MenuItemPlace FindMenuItem(MenuHandle menu, UINT item, UINT flags)
{
    const MenuData* data = Find(menu);
    if (!data) return {};
    if (flags & MF_BYPOSITION) {
        // The position is unsigned, so the upper bound is the only check needed.
        if (item >= data->items.size()) return {};
        return {menu, static_cast<int>(item)};
    }
    return FindCommand(menu, item, 0);
}

}  // namespace tessra

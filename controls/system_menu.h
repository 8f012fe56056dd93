#pragma once
// The menus themselves: a process-wide table of menus with their items, addressed by handle, with
// the operations that owner-drawn menus are built on (append, modify, query, check, enable,
// destroy). A menu bar on the screen is made from such a menu by the native bridge; popup menus
// are drawn from it by the project's own popup window.
//
// An item is addressed by position (MF_BYPOSITION in the flags) or by command id; a command is
// searched in the menu and, depth first, in its sub-menus.

#include "controls/menu_types.h"

#include <cstdint>
#include <string>

namespace tessra {

// 0 is no menu. Handles lie above every command id, so that a popup item's id field can hold its
// sub-menu's handle without meeting a command.
using MenuHandle = std::uint32_t;
constexpr MenuHandle kFirstMenuHandle = 0x10000001u;
constexpr UINT kMenuItemNotFound = 0xFFFFFFFFu;

MenuHandle CreateMenu();       // an empty menu bar
MenuHandle CreatePopupMenu();  // an empty popup menu
bool IsMenuHandle(MenuHandle menu);
// Destroys the menu and, with it, every sub-menu it still holds.
bool DestroyMenu(MenuHandle menu);

// Appends an item. flags: MF_POPUP (id is the sub-menu's handle), MF_SEPARATOR, MF_OWNERDRAW (the
// item shows data instead of text), MF_GRAYED, MF_DISABLED, MF_CHECKED. An owner-drawn item keeps
// data and no text; any other item keeps the text.
bool AppendMenu(MenuHandle menu, UINT flags, UINT id, const std::wstring& text, void* data = nullptr);
// Replaces an item's flags, id (or sub-menu) and text or data. Replacing a popup item's sub-menu by
// another destroys the old one.
bool ModifyMenu(MenuHandle menu, UINT item, UINT flags, UINT id, const std::wstring& text, void* data = nullptr);
// Takes an item out of the menu; its sub-menu survives.
bool RemoveMenu(MenuHandle menu, UINT item, UINT flags);
// Takes an item out of the menu and destroys its sub-menu.
bool DeleteMenu(MenuHandle menu, UINT item, UINT flags);

int GetMenuItemCount(MenuHandle menu);  // -1 for no menu
// The command id at a position; kMenuItemNotFound for a popup item or a missing item.
UINT GetMenuItemID(MenuHandle menu, int position);
MenuHandle GetSubMenu(MenuHandle menu, int position);
// The item's flags (MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_POPUP, MF_OWNERDRAW, MF_SEPARATOR); for a
// popup item the low byte holds its flags and the next byte its sub-menu's item count;
// kMenuItemNotFound for a missing item.
UINT GetMenuState(MenuHandle menu, UINT item, UINT flags);
// The item's text; empty for owner-drawn items and separators.
std::wstring GetMenuString(MenuHandle menu, UINT item, UINT flags);
// The data of an owner-drawn item, or null.
void* GetMenuItemData(MenuHandle menu, UINT item, UINT flags);

// Sets or clears MF_CHECKED (in the flags); the previous check state, or kMenuItemNotFound.
UINT CheckMenuItem(MenuHandle menu, UINT item, UINT flags);
// Sets MF_GRAYED and MF_DISABLED as in the flags; the previous state, or kMenuItemNotFound.
UINT EnableMenuItem(MenuHandle menu, UINT item, UINT flags);
// The item's checked-state mark: true gives it the round mark of a radio item.
bool SetMenuItemRadioMark(MenuHandle menu, UINT item, UINT flags, bool radio);
bool HasRadioMark(MenuHandle menu, UINT item, UINT flags);
bool SetMenuDefaultItem(MenuHandle menu, UINT item, bool byPosition);
// The position of the default item, or -1.
int GetMenuDefaultItem(MenuHandle menu);

// Where a command sits: the menu (the given one or a sub-menu) and the position; menu 0 when the
// command is nowhere in the tree.
struct MenuItemPlace {
    MenuHandle menu = 0;
    int position = -1;
};
MenuItemPlace FindMenuItem(MenuHandle menu, UINT item, UINT flags);

}  // namespace tessra

#pragma once
// The menu bar on the screen: GTK draws native menus itself, so a loaded owner-drawn menu becomes a
// native wxMenuBar that carries the texts, accelerators, check and enabled states and item images
// that the owner-drawn menu holds. Command ids pass through the platform id table.

#include "controls/drawn_menu.h"

#include <vector>

class wxMenuBar;
class wxMenu;

namespace tessra {

// A native menu bar for a menu built by CDrawnMenu::LoadMenu (and its toolbar images). Items whose
// commands are in checkCommands are check items (native check items must be declared so).
wxMenuBar* BuildNativeMenuBar(const CDrawnMenu& menu, const std::vector<UINT>& checkCommands = {});
// A native menu with the items of one popup.
wxMenu* BuildNativeMenu(MenuHandle popup, const std::vector<UINT>& checkCommands = {});

// Shows the item of the command in bold, as the item that a double click elsewhere runs.
void SetNativeMenuDefaultItem(wxMenu* menu, UINT command);

// Lets GTK show images in menus (the "gtk-menu-images" setting); the program calls it at start-up.
void EnableNativeMenuImages();

}  // namespace tessra

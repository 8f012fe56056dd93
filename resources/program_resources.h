#pragma once
// The program's own menus, toolbars and strings, registered with the menu code at start-up.

#include "controls/menu_types.h"

#include <vector>

namespace tessra {

namespace res {
constexpr UINT kMenuDefault = 128;   // while no document is open
constexpr UINT kMenuDocument = 129;  // while a document is active
constexpr UINT kMenuTray = 148;      // the tray icon's menu (its first popup)
constexpr UINT kToolbarFiles = 128;
constexpr UINT kToolbarSelectedFile = 144;
constexpr UINT kToolbarSelectedStack = 146;
constexpr UINT kToolbarJpn = 165;
constexpr UINT kToolbarTextpad = 105;  // the Textpad's toolbar; its images serve the edit fields' menus
}  // namespace res

// Registers the menu templates, toolbars and toolbar bitmaps above.
void RegisterProgramResources();

// The commands of the main menus that show a check mark (a native menu declares them so).
const std::vector<UINT>& CheckMarkCommands();

// The string of an id in the string table (prompt, newline, tooltip), or null.
const char* LoadResourceString(UINT id);

}  // namespace tessra

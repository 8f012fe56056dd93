#pragma once
// The menu platform port: what the menus ask of the windowing system. The GUI installs the real
// one (system colours of the theme, the menu font, its own popup window); until then a fixed
// classic palette and a simple font measure stand in, and popups are never shown.

#include "controls/menu_types.h"
#include "controls/system_menu.h"

#include <memory>
#include <string_view>

namespace tessra {

class IMenuPlatform {
public:
    virtual ~IMenuPlatform() = default;
    // The colour of a system-colour index (COLOR_MENU ...), read at the time of the call.
    virtual COLORREF GetSysColor(int index) const = 0;
    // The size of a text in the menu font.
    virtual MenuSize GetMenuTextExtent(std::wstring_view text) const = 0;
    // The height of a menu line.
    virtual int GetMenuLineHeight() const = 0;
    // True when the display works with a colour palette (256 colours or fewer).
    virtual bool IsPaletteDevice() const = 0;
    // Shows the popup at a screen point and tracks it until the user chooses or dismisses; the
    // chosen command id, or 0.
    virtual UINT TrackPopupMenu(MenuHandle menu, UINT flags, int x, int y) = 0;
};

// The classic grey palette that stands in until a platform is installed.
COLORREF ClassicSysColor(int index);

IMenuPlatform& MenuPlatform();
// Installs the platform for the process; null restores the stand-in.
void InstallMenuPlatform(std::shared_ptr<IMenuPlatform> platform);

}  // namespace tessra

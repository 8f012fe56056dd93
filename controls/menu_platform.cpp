/*
 * Keeps the one menu platform in use by the process and supplies a default with fixed colours and
 * measures. Callers reach it through MenuPlatform, and InstallMenuPlatform swaps it.
 */
#include "controls/menu_platform.h"

#include <utility>

namespace tessra {
namespace {

class StandInPlatform : public IMenuPlatform {
public:
    COLORREF GetSysColor(int index) const override { return ClassicSysColor(index); }
    // Every character counts as 6 wide, so "Open" measures 24 by 13; a "&" is counted too.
    MenuSize GetMenuTextExtent(std::wstring_view text) const override { return {6 * static_cast<int>(text.size()), 13}; }
    int GetMenuLineHeight() const override { return 19; }
    bool IsPaletteDevice() const override { return false; }
    UINT TrackPopupMenu(MenuHandle, UINT, int, int) override { return 0; }
};

std::shared_ptr<IMenuPlatform>& Installed()
{
    // Created on first use, so it is ready even for callers running during static initialisation.
    static std::shared_ptr<IMenuPlatform> platform = std::make_shared<StandInPlatform>();
    return platform;
}

}  // namespace

COLORREF ClassicSysColor(int index)
{
    switch (index) {
    case COLOR_MENU:
    case COLOR_3DFACE:
    case COLOR_3DLIGHT: return Rgb(212, 208, 200);
    case COLOR_MENUTEXT: return Rgb(0, 0, 0);
    case COLOR_HIGHLIGHT: return Rgb(10, 36, 106);
    case COLOR_HIGHLIGHTTEXT:
    case COLOR_3DHILIGHT: return Rgb(255, 255, 255);
    case COLOR_3DSHADOW:
    case COLOR_GRAYTEXT: return Rgb(128, 128, 128);
    case COLOR_3DDKSHADOW: return Rgb(64, 64, 64);
    default: return Rgb(0, 0, 0);
    }
}

IMenuPlatform& MenuPlatform()
{
    // The reference is good only until the next installation, which may destroy the platform
    // behind it.
    return *Installed();
}

void InstallMenuPlatform(std::shared_ptr<IMenuPlatform> platform)
{
    Installed() = platform ? std::move(platform) : std::make_shared<StandInPlatform>();
}

}  // namespace tessra

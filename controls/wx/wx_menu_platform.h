#pragma once
// The menu platform of the program: the theme's system colours, the desktop's GUI font as the menu
// font, and the project's own popup window for tracking popup menus.

#include "controls/menu_platform.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <memory>

class wxWindow;

namespace tessra {

class WxMenuPlatform : public IMenuPlatform {
public:
    WxMenuPlatform();
    ~WxMenuPlatform() override;

    COLORREF GetSysColor(int index) const override;
    MenuSize GetMenuTextExtent(std::wstring_view text) const override;
    int GetMenuLineHeight() const override;
    bool IsPaletteDevice() const override;
    // Shown by CMenuTracker over the application's top window.
    UINT TrackPopupMenu(MenuHandle menu, UINT flags, int x, int y) override;

private:
    wxBitmap m_scratch;
    std::unique_ptr<wxMemoryDC> m_measure;  // measures in the menu font
};

// Installs WxMenuPlatform for the process.
void InstallWxMenuPlatform();

}  // namespace tessra

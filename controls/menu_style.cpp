/*
 * Carries the menu drawing mode between the profile and CDrawnMenu, which holds the value in
 * force.
 */
#include "controls/menu_style.h"

#include "base/profile.h"
#include "controls/drawn_menu.h"

namespace tessra {
namespace {
constexpr const char* kSection = "Options";
constexpr const char* kKey = "XP_MENUS";
}  // namespace

void LoadMenuStyle()
{
    const int mode = Profile().GetProfileInt(kSection, kKey, 1);
    CDrawnMenu::SetMenuDrawModes(mode, mode);
}

int ToggleMenuStyle()
{
    const int mode = CDrawnMenu::GetMenuDrawMode() != 1 ? 1 : 0;
    CDrawnMenu::SetMenuDrawModes(mode, mode);
    // Read back rather than taken from mode, so the profile stores what CDrawnMenu reports after
    // the change.
    const int inForce = CDrawnMenu::GetMenuDrawMode();
    Profile().WriteProfileInt(kSection, kKey, inForce);
    return inForce;
}

bool IsMenuStyleChecked()
{
    return CDrawnMenu::GetMenuDrawMode() == 1;
}

}  // namespace tessra

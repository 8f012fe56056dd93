#pragma once
// The menu style setting of the program: "XP_MENUS" in section "Options" of the profile, 1 for the
// Office XP style (the default), 0 for the classic style.

namespace tessra {

// At start-up: both drawing-mode settings take the stored value.
void LoadMenuStyle();
// The menu-style command: both settings become 1 unless the style in force is 1, else 0; the
// style then in force is stored. Answers it.
int ToggleMenuStyle();
// The command's check mark: shown while the XP style is in force.
bool IsMenuStyleChecked();

}  // namespace tessra

#pragma once
// The menu templates of the program.

#include "controls/menu_resources.h"

namespace tessra {

MenuTemplate DefaultMenuTemplate();   // menu 128
MenuTemplate DocumentMenuTemplate();  // menu 129
MenuTemplate TrayMenuTemplate();      // menu 148

}  // namespace tessra

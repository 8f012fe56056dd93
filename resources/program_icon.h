#pragma once
// The program's icon (icon 128): three fanned cards, each with a coloured grade band as a stack
// shows on the board, on a transparent ground. Drawn for any size, so that the window, the tray and
// the desktop's icon theme each get a sharp one.

#include "controls/pixel_image.h"

#include <initializer_list>

namespace tessra {

namespace res {
constexpr unsigned kIconProgram = 128;
// The sizes installed into the icon theme and handed to the windows.
constexpr std::initializer_list<int> kIconSizes = {16, 24, 32, 48, 64, 128};
}  // namespace res

PixelImage TessraIcon(int size);

}  // namespace tessra

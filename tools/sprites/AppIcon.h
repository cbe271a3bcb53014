#pragma once
// The application's icon (menus, launchers, the package), drawn from the same
// shapes and palette as the game's pictures at any pixel size.
#include "Canvas.h"

namespace td {
struct Palette;
}

namespace sprites {

Canvas appIcon(const td::Palette& palette, int size);

}  // namespace sprites

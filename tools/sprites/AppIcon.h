#pragma once
// The application's icon (menus, launchers, the package), drawn from the same
// shapes and palette as the game's pictures at any pixel size.
#include "Canvas.h"

namespace td {
struct Palette;
}

namespace sprites {

// Plain: the rounded plate on transparency; Maskable: full bleed, for a
// launcher's own mask (a web app's "maskable" icon).
enum class IconForm { Plain, Maskable };

Canvas appIcon(const td::Palette& palette, int size, IconForm form = IconForm::Plain);

}  // namespace sprites

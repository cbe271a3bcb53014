#pragma once
// A small picture of the game in one skin's colours, for the skins page and
// the unlock dialog (sprites "skin_preview_1", "skin_preview_2").
#include "Canvas.h"
#include "ui/Theme.h"

namespace sprites {

constexpr int kSkinPreviewWidth = 180;
constexpr int kSkinPreviewHeight = 300;

Canvas skinPreview(const td::Palette& palette, int skin);

}  // namespace sprites

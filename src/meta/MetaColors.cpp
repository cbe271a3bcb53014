#include "meta/MetaColors.h"

#include "ui/Theme.h"

namespace td {

std::vector<engine::Color> MetaColors::StateButtons(int skin) {
    const SkinColors& c = Palette::get().skin(skin);
    // A claimed button recedes: grey with white text in the bright skin, a
    // dark slate in the dark one (the bright skin's slate is too pale for white).
    const Rgba claimed = skin == 2 ? c.switchOff : c.textMuted;
    return {toColor(c.secondary), toColor(c.success), toColor(claimed)};
}

std::vector<engine::Color> MetaColors::ChainButtons(int skin) {
    std::vector<engine::Color> colors = StateButtons(skin);
    colors[0] = colors[2];
    return colors;
}

std::vector<engine::Color> MetaColors::DayCells(int skin) {
    const SkinColors& c = Palette::get().skin(skin);
    return {toColor(c.surface), toColor(c.surface), toColor(c.cell)};
}

}  // namespace td

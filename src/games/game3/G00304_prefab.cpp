// Screen resource of a game-3 background cell: a rounded tile whose colour
// lists come from the palette, one per skin.
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "games/game3/G00304.h"
#include "games/game3/Screens.h"
#include "ui/Theme.h"

namespace td {

namespace {

std::vector<engine::Color> colorsOf(const std::vector<Rgba>& list) {
    std::vector<engine::Color> out;
    out.reserve(list.size());
    for (const Rgba& c : list) out.push_back(toColor(c));
    return out;
}

}  // namespace

engine::Node& BuildG00304(engine::Node& parent) {
    engine::Node& root = parent.addChild("G00304");
    auto& cell = root.add<G00304>();
    const Palette& palette = Palette::get();
    cell.colors = colorsOf(palette.game3Cells(1));
    cell.colors2 = colorsOf(palette.game3Cells(2));
    engine::Node& pic = root.addChild("img_block");
    pic.add<engine::Image>().setSprite("g3_cell");
    cell.img_block = pic.handle();
    return root;
}

}  // namespace td

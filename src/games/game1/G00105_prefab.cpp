// Screen resource of a game-1 incoming number.
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "games/game1/G00105.h"
#include "games/game1/Screens.h"
#include "ui/Look.h"
#include "ui/Theme.h"

namespace td {

// Incoming values -2..17 map onto the tile colours shifted by two, so that a
// +1 shows in the colour a board 1 has.
engine::Node& BuildG00105(engine::Node& parent) {
    engine::Node& root = parent.addChild("G00105");
    root.setSize({112, 112});
    auto& view = root.add<G00105>();
    const auto& tiles = Palette::get().game1Tiles;
    for (std::size_t i = 0; i < tiles.size(); ++i) view.colors.push_back(Look::ToColor(tiles[(i + 18) % tiles.size()]));
    engine::Node& img = Look::Box(root, "img_block", {0, 0}, {112, 112}, engine::Color::white(), 0, "tile");
    engine::Text& txt = Look::Label(root, "txt_number", {0, 2}, {112, 112}, "+1", Style::get().type.tileByDigits[1],
                                    SkinRole::textOnAccent, true);
    txt.setWrap(false);
    view.img_block = img.handle();
    view.txt_number = txt.node().handle();
    return root;
}

}  // namespace td

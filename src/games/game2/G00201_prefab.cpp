// Screen resource of the game-2 tile.
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "games/game2/G00201.h"
#include "games/game2/Screens.h"
#include "ui/Look.h"
#include "ui/Theme.h"

namespace td {

// Builds the tile's node tree and hands its parts to the G00201 behaviour; the label stays blank
// until setNum writes a number.
engine::Node& BuildG00201(engine::Node& parent) {
    const Style& style = Style::get();
    engine::Node& root = parent.addChild("G00201");
    root.setSize({G00201::kCell, G00201::kCell});
    auto& view = root.add<G00201>();
    // Palette order matters, since ColorIndex uses the exponent as the position: 2 takes the
    // second colour.
    for (const Rgba& c : Palette::get().game2Tiles) view.colors.push_back(Look::ToColor(c));
    view.fontSizes = style.type.game2ByDigits;

    // 102 units in a 110 cell leaves a gap of 8 between neighbours.
    const engine::Vec2 tile{G00201::kCell - 8, G00201::kCell - 8};
    engine::Node& img = Look::Box(root, "img_block", {0, 0}, tile, engine::Color::white(), 0, "g2_tile");
    // The number sits on the tile's face, above its lower rim.
    engine::Text& txt = Look::Label(root, "txt_number", {0, 4}, {tile.x - 10, tile.y - 20}, "",
                                    style.type.game2ByDigits[0], SkinRole::textOnAccent, true);
    txt.setWrap(false);
    // setNum reaches the image and label through these handles.
    view.img_block = img.handle();
    view.txt_number = txt.node().handle();
    return root;
}

}  // namespace td

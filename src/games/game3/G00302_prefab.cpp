// Screen resource of a game-3 cell view / line piece: the picture (end-point
// disc or line bar), the round joint of a line piece, the end point's
// symbol and the star of a joined end point.
#include <string>

#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "games/game3/G00302.h"
#include "games/game3/Screens.h"
#include "ui/Look.h"
#include "ui/Theme.h"

namespace td {

namespace {

using engine::Node;

Node& image(Node& parent, const char* name, Ink ink, std::string sprite) {
    Node& n = Look::Box(parent, name, {0, 0}, {10, 10}, ink, 0, std::move(sprite));
    n.graphic()->setRaycastTarget(false);
    return n;
}

}  // namespace

Node& BuildG00302(Node& parent) {
    Node& root = parent.addChild("G00302");
    auto& view = root.add<G00302>();
    view.sprites = {"", "g3_end", "g3_line_h", "g3_line_v"};
    for (const LineColor& line : Palette::get().game3Lines) {
        view.colors.push_back(toColor(line.color));
        view.symbols.push_back(line.symbol == "none" ? std::string() : "g3_sym_" + line.symbol);
    }
    // The joint sits under the bar, the symbol and the star above the disc.
    Node& joint = image(root, "img_joint", engine::Color::white(), "");
    Node& block = image(root, "img_block", engine::Color::white(), "");
    Node& symbol = image(root, "img_symbol", SkinRole::symbol, "");
    Node& star = image(root, "img_star", engine::Color::white(), "star");
    view.img_joint = joint.handle();
    view.img_block = block.handle();
    view.img_symbol = symbol.handle();
    view.img_star = star.handle();
    joint.setActive(false);
    block.setActive(false);
    symbol.setActive(false);
    star.setActive(false);
    return root;
}

}  // namespace td

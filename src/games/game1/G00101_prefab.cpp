// Screen resources of the game-1 board block and of its score pop-up.
#include <cmath>
#include <numbers>
#include <string>

#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "games/game1/G00101.h"
#include "games/game1/Screens.h"
#include "ui/Look.h"
#include "ui/Theme.h"

namespace td {

engine::Node& BuildG00101(engine::Node& parent) {
    const Style& style = Style::get();
    const Ink ink(SkinRole::textOnAccent);
    engine::Node& root = parent.addChild("G00101");
    root.setSize({G00101::kCell, G00101::kCell});
    auto& view = root.add<G00101>();
    for (const Rgba& c : Palette::get().game1Tiles) view.colors.push_back(Look::ToColor(c));
    view.boxSprite = {"tile_frame_10", "tile_frame_15", "tile_frame_20", "tile_frame_25"};
    view.fontByDigits = style.type.tileByDigits;

    const engine::Vec2 tile{G00101::kCell - 8, G00101::kCell - 8};
    engine::Node& img = Look::Box(root, "img_block", {0, 0}, tile, engine::Color::white(), 0, "tile");
    img.add<engine::Button>();
    engine::Node& mask = Look::Box(root, "img_mask", {0, 0}, tile, engine::Color::white(), 0, "tile_frame_10");
    mask.graphic()->setRaycastTarget(false);
    mask.setActive(false);
    engine::Text& txt = Look::Label(root, "txt_number", {0, 2}, tile, "1", style.type.tileByDigits[0], ink, true);
    txt.setWrap(false);
    view.img_block = img.handle();
    view.img_mask = mask.handle();
    view.txt_number = txt.node().handle();
    return root;
}

// White on a dark outline (copies of the label drawn around it first), so
// that it reads over a tile of any colour; no wider than a cell, so that it
// never runs over a neighbour's number.
engine::Node& BuildG00101Score(engine::Node& parent) {
    constexpr engine::Vec2 kBox{G00101::kCell - 16, 56};
    constexpr float kOutline = 3;
    const engine::Color ink = engine::Color::black().withAlpha(0.9f);
    engine::Node& root = parent.addChild("score_popup");
    root.setSize(kBox);
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 4;
        engine::Text& o = Look::Label(root, "outline_" + std::to_string(i),
                                      {kOutline * std::cos(a), kOutline * std::sin(a) - 1}, kBox, "+0",
                                      Style::get().type.popup, ink, true);
        o.setWrap(false);
    }
    engine::Text& t = Look::Label(root, "txt", {0, 0}, kBox, "+0", Style::get().type.popup,
                                  engine::Color::white(), true);
    t.setWrap(false);
    return root;
}

}  // namespace td

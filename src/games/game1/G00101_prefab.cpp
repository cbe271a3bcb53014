// Screen resources of the game-1 board block and of its score pop-up.
#include "Utils/Theme.h"
#include "engine/res/Prefabs.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "games/game1/G00101.h"
#include "shell/Look.h"

namespace td {
namespace {

engine::Node& buildBlock(engine::Node& parent) {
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

engine::Node& buildScorePopup(engine::Node& parent) {
    engine::Node& root = parent.addChild("score_popup");
    root.setSize({160, 60});
    engine::Text& t = Look::Label(root, "txt", {0, 0}, {160, 60}, "+0", Style::get().type.popup,
                                  SkinRole::text, true);
    t.setWrap(false);
    return root;
}

const engine::PrefabRegistration blockReg("Prefabs/G00101", buildBlock);
const engine::PrefabRegistration popupReg(G00101::kScorePopup, buildScorePopup);

}  // namespace
}  // namespace td

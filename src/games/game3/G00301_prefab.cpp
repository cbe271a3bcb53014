// Screen resource of the game-3 board: the top bar (level and chapter, the
// purse; whoever shows the board brings the pause button), the board with its
// three view layers and the guide hand, the guide's hint line, and the hint
// button with its diamond price.
#include <string>

#include "engine/scene/AlphaGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "games/game3/G00301.h"
#include "games/game3/M00301.h"
#include "games/game3/Screens.h"
#include "ui/GemFlight.h"
#include "ui/Look.h"
#include "ui/Theme.h"

namespace td {

namespace {


constexpr float kBoardY = 40;
// The board is drawn larger than its 565 board-local units, so that a 9 x 9
// board keeps cells of 75 design units on the 720-wide screen.
constexpr float kBoardScale = 1.2f;
constexpr float kHand = 100;  // board-local units

void buildTopBar(engine::Node& root, G00301& game, const Style& style) {
    engine::Text& caption = Look::KeyLabel(root, "lb_level", {0, 588}, {300, 36}, "TXT_NO_10007", style.type.caption,
                                           SkinRole::textMuted, true);
    caption.setWrap(false);
    game.lb_level = caption.node().handle();
    engine::Text& level = Look::Label(root, "txt_level", {0, 540}, {300, 64}, "1", style.type.title, SkinRole::text, true);
    level.setWrap(false);
    game.txt_level = level.node().handle();
    engine::Text& chapter = Look::KeyLabel(root, "txt_chapter", {0, 488}, {420, 40}, "TXT_NO_60301", style.type.body,
                                           SkinRole::accent, true);
    chapter.setWrap(false);
    game.txt_chapter = chapter.node().handle();
    // A daily puzzle's date, in place of the chapter.
    engine::Text& date = Look::Label(root, "txt_date", {0, 488}, {420, 40}, "", style.type.body, SkinRole::accent, true);
    date.setWrap(false);
    date.node().setActive(false);
    game.txt_date = date.node().handle();

    engine::Node& gemIcon = Look::Box(root, "img_diamond", {214, 560}, {52, 52}, engine::Color::white(), 0, "icon_diamond");
    Look::NoTouch(gemIcon);
    gemIcon.add<GemTarget>();
    engine::Text& gems = Look::Label(root, "txt_diamond", {290, 560}, {100, 50}, "0", style.type.body, SkinRole::text, true);
    gems.setAlignment(engine::TextAlign::MiddleLeft);
    gems.setWrap(false);
    game.txt_diamond = gems.node().handle();
}

// The hand's fingertip rests on its node's position; a badge beside it shows
// the symbol of the line being traced.
void buildHand(engine::Node& box, G00301& game) {
    engine::Node& finger = box.addChild("guide_finger");
    finger.setSize({kHand, kHand});
    // The sprite's fingertip is at (56, 8) of 128 pixels.
    Look::NoTouch(Look::Box(finger, "img", {kHand * (0.5f - 56.0f / 128), -kHand * (0.5f - 8.0f / 128)}, {kHand, kHand},
                      engine::Color::white(), 0, "icon_finger"));
    engine::Node& badge = Look::Box(finger, "guide_target", {-kHand * 0.42f, kHand * 0.34f}, {kHand * 0.46f, kHand * 0.46f},
                            engine::Color::white(), kHand * 0.23f);
    Look::NoTouch(badge);
    Look::NoTouch(Look::Box(badge, "img_symbol", {0, 0}, {kHand * 0.3f, kHand * 0.3f}, SkinRole::symbol, 0, ""));
    finger.setActive(false);
    game.guide_finger = finger.handle();
    game.guide_target = badge.handle();
}

void buildBoard(engine::Node& root, G00301& game, const Style& style) {
    const float plate = M00301::MAP_WIDTH * kBoardScale + 28;
    Look::NoTouch(Look::Box(root, "board", {0, kBoardY}, {plate, plate}, SkinRole::board, style.radius.panel));
    engine::Node& box = root.addChild("gameBox");
    box.setPosition({0, kBoardY});
    box.setSize({M00301::MAP_WIDTH, M00301::MAP_HEIGHT});
    box.setScale(kBoardScale);
    // Lines draw under the end points, so that every end point's symbol stays in sight.
    for (const char* layer : {"game_board", "game_line", "game_block"}) box.addChild(layer).setSize(box.size());
    buildHand(box, game);
    game.gameBox = box.handle();
}

void buildBottom(engine::Node& root, G00301& game, const Style& style) {
    // Below the reach of the guide hand on the board's bottom row.
    engine::Text& tips = Look::KeyLabel(root, "m_guide_tips", {0, -392}, {640, 76}, "TXT_NO_73001", style.type.body,
                                        SkinRole::text, true);
    tips.node().setActive(false);
    game.m_guide_tips = tips.node().handle();

    engine::Node& undo = Look::Button(root, "btn_undo", {-210, -515}, {230, 110}, SkinRole::secondary, "icon_undo",
                                      "TXT_NO_73008", Look::Call(root.handle(), &G00301::OnClickUndo));
    undo.add<engine::AlphaGroup>();
    game.btn_undo = undo.handle();

    engine::Node& hint = Look::Button(root, "btn_prompt", {90, -515}, {340, 110}, SkinRole::accent, "icon_star_prop",
                              "TXT_NO_73002", Look::Call(root.handle(), &G00301::OnClickPrompted));
    // The price sits on a tag at the button's right end.
    engine::Node& tag = Look::Box(hint, "price", {150, 52}, {116, 48}, SkinRole::surface, 24);
    Look::NoTouch(tag);
    Look::NoTouch(Look::Box(tag, "icon_diamond", {-30, 0}, {38, 38}, engine::Color::white(), 0, "icon_diamond"));
    engine::Text& price = Look::Label(tag, "txt_price", {18, 0}, {62, 44}, std::to_string(M00301::TIPS_PRICE),
                                      style.type.caption, SkinRole::text, true);
    price.setWrap(false);
    game.txt_price = price.node().handle();
}

}  // namespace

engine::Node& BuildG00301(engine::Node& parent) {
    const Style& style = Style::get();
    engine::Node& root = parent.addChild("G00301");
    root.setSize(engine::Scene::kDesignSize);
    auto& game = root.add<G00301>();
    // The background takes the touches around the board, so that a release
    // beside it still reaches the board screen.
    Look::Box(root, "bg", {0, 0}, engine::Scene::kDesignSize, SkinRole::background);
    buildTopBar(root, game, style);
    buildBoard(root, game, style);
    buildBottom(root, game, style);
    return root;
}

}  // namespace td

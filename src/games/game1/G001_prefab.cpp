// Screen resource of game 1: score bar, board, incoming slots, prop buttons,
// heart, combo badge, the flying prop images and the guide's dimming layer.
#include <string>

#include "engine/scene/AlphaGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleBurst.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "games/common/PropPanel.h"
#include "games/game1/G001.h"
#include "games/game1/Screens.h"
#include "ui/GemFlight.h"
#include "ui/Look.h"
#include "ui/OverlayNumber.h"
#include "ui/Theme.h"

namespace td {

namespace {

using engine::Node;
using engine::Vec2;

// Top to bottom: the score, the board just under it (no empty band between
// them), the incoming slots and the props, with room below for the
// interstitial notice.
constexpr float kBoardY = 100;
constexpr float kBoardPlate = 632;
constexpr float kCaptionY = 556;  // the score's caption; the score below it
constexpr float kSlotsY = -340;
constexpr float kPropsY = -505;

// The pause button is the game list's (its return button above every game).
void buildTopBar(Node& root, G001& game, const Style& style) {
    Look::KeyLabel(root, "lb_score", {0, kCaptionY}, {300, 40}, "TXT_NO_70001", style.type.caption,
                   SkinRole::textMuted, true);
    engine::Text& score = Look::Label(root, "txt_score", {0, kCaptionY - 56}, {400, 80}, "0", 64, SkinRole::text, true);
    score.setWrap(false);
    auto& counter = score.node().add<OverlayNumber>();
    counter.m_formatString = "{0:0,00}";
    game.txt_score = score.node().handle();

    Node& gems = Look::Box(root, "img_diamond", {214, 560}, {52, 52}, engine::Color::white(), 0, "icon_diamond");
    Look::NoTouch(gems);
    gems.add<GemTarget>();
    engine::Text& gemText = Look::Label(root, "txt_diamond", {290, 560}, {100, 50}, "0", style.type.body,
                                        SkinRole::text, true);
    gemText.setAlignment(engine::TextAlign::MiddleLeft);
    game.txt_diamond = gemText.node().handle();

    Node& badge = Look::Box(root, "m_img_double", {220, 470}, {130, 64}, SkinRole::danger, 32);
    Look::NoTouch(badge);
    Look::Label(badge, "lb_combo", {-22, 0}, {60, 50}, "x", style.type.caption, SkinRole::textOnAccent, true);
    Look::Label(badge, "txt", {18, 0}, {70, 56}, "2", style.type.heading, SkinRole::textOnAccent, true);
    badge.setActive(false);
    game.m_img_double = badge.handle();
}

void buildBoard(Node& root, G001& game, const Style& style) {
    Node& plate = Look::Box(root, "board", {0, kBoardY}, {kBoardPlate, kBoardPlate}, SkinRole::board,
                            style.radius.panel);
    Look::NoTouch(plate);
    for (int i = 0; i < G001::kCells; ++i) {
        Node& cell = Look::Box(plate, "cell_" + std::to_string(i), {(i % 5) * 120.0f - 240, (i / 5) * 120.0f - 240},
                               {112, 112}, SkinRole::cell, style.radius.cell);
        Look::NoTouch(cell);
    }
    Node& box = root.addChild("gameBox");
    box.setPosition({0, kBoardY});
    box.setSize({600, 600});
    // New blocks fall in from above the board; only the board shows them.
    box.setClipChildren(true);
    game.gameBox = box.handle();

    // Where a dragged number would land: above the tiles (and the guide's
    // dimming layer), below the dragged number.
    Node& landing = Look::Box(root, "img_landing", {0, kBoardY}, {136, 136}, engine::Color::white(), 0, "cell_focus");
    Look::NoTouch(landing);
    landing.setSortingOrder(G001::kLandingLayer);
    landing.setActive(false);
    game.m_img_landing = landing.handle();
}

void buildSlots(Node& root, G001& game, const Style& style) {
    Node& tray = Look::Box(root, "blood_tray", {0, kSlotsY}, {660, 150}, SkinRole::surface, style.radius.panel);
    Look::NoTouch(tray);
    Node& first = Look::Box(root, "blood_first", {-230, kSlotsY}, {132, 132}, Ink(SkinRole::accent, 0.25f),
                            style.radius.tile + 6);
    Look::NoTouch(first);
    Node& box = root.addChild("bloodBox");
    box.setPosition({0, kSlotsY});
    box.setSize({660, 150});
    const float xs[G001::kSlots] = {-230, -80, 30, 140, 250};
    for (int k = 0; k < G001::kSlots; ++k) {
        Node& marker = box.addChild("slot_" + std::to_string(k));
        marker.setPosition({xs[k], 0});
        marker.setScale(k == 0 ? 1.0f : 0.78f);
        marker.setSize({112, 112});
        game.bloodPosList[k] = marker.handle();
    }
    game.bloodBox = box.handle();
}

void buildProps(Node& root, G001& game) {
    const engine::NodeHandle h = root.handle();
    game.m_pannel_props = PropPanel::Build(root, {0, kPropsY}, [h](int id) {
                              if (auto* g = h.get<G001>()) g->OnClickProp(id);
                          }).handle();
}

void buildEffects(Node& root, G001& game, const Style& style) {
    Node& heart = Look::Box(root, "m_img_heart", {0, 0}, {84, 84}, engine::Color::white(), 0, "icon_heart");
    Look::NoTouch(heart);
    heart.setActive(false);
    game.m_img_heart = heart.handle();

    const char* icons[3] = {"icon_bomb", "icon_hammer", "icon_star_prop"};
    for (int i = 0; i < 3; ++i) {
        Node& img = Look::Box(root, "img_prop_" + std::to_string(i + 1), {0, 700}, {120, 120}, engine::Color::white(), 0, icons[i]);
        Look::NoTouch(img);
        img.setActive(false);
        game.m_img_props[i] = img.handle();
    }
    game.m_line = root.addChild("m_line").handle();
    game.bgPs = root.addChild("bgPs").handle();

    // The guide's dimming layer: it takes every touch not meant for the
    // objects lifted onto it, those of the page's video button too.
    Node& mask = Look::Box(root, "m_mask", {0, 0}, engine::Scene::kDesignSize, engine::Color::black().withAlpha(style.maskDim));
    mask.setSortingOrder(G001::kGuideLayer);
    engine::Text& guide = Look::KeyLabel(mask, "txt_guide", {0, kBoardY - kBoardPlate / 2 - 26}, {640, 48},
                                         "TXT_NO_50043", style.type.body, SkinRole::textOnAccent, true);
    game.m_txt_guide = guide.node().handle();
    // The finger is placed at an offset below right of its target; its
    // picture is shifted back so that the fingertip rests on the target.
    Node& finger = mask.addChild("m_figner");
    finger.setSize({110, 110});
    Node& hand = Look::Box(finger, "img", {-62, 8}, {110, 110}, engine::Color::white(), 0, "icon_finger");
    Look::NoTouch(hand);
    finger.setActive(false);
    mask.setActive(false);
    game.m_mask = mask.handle();
    game.m_figner = finger.handle();
}

}  // namespace

Node& BuildG001(Node& parent) {
    const Style& style = Style::get();
    Node& root = parent.addChild("G001");
    root.setSize(engine::Scene::kDesignSize);
    auto& game = root.add<G001>();
    Node& bg = Look::Box(root, "bg", {0, 0}, engine::Scene::kDesignSize, SkinRole::background);
    Look::NoTouch(bg);
    buildTopBar(root, game, style);
    buildBoard(root, game, style);
    buildSlots(root, game, style);
    buildProps(root, game);
    buildEffects(root, game, style);
    return root;
}

// The celebration of a new best score: over the score's caption, a dark pill
// with a gold rim and title (the same in every skin), and a burst of gold sparks.
Node& BuildG001NewBest(Node& parent) {
    constexpr Vec2 kSize{264, 60};
    Node& root = parent.addChild("G001_newbest");
    root.setPosition({0, kCaptionY});
    root.setSize(kSize);
    root.add<engine::AlphaGroup>().setBlocksRaycasts(false);
    // Behind the pill, so that its title stays readable.
    auto& sparks = root.addChild("sparks").add<engine::ParticleBurst>();
    sparks.setStartColor(Look::ToColor(Look::Skin().gold));
    sparks.count = 26;
    sparks.lifetime = 0.9f;
    sparks.speedMin = 180;
    sparks.speedMax = 420;
    sparks.sizeMin = 6;
    sparks.sizeMax = 14;
    sparks.gravity = -350;
    sparks.playOnAwake = true;
    Look::NoTouch(Look::Box(root, "rim", {0, 0}, kSize + Vec2{6, 6}, SkinRole::gold, kSize.y / 2 + 3));
    Look::NoTouch(Look::Box(root, "bg", {0, 0}, kSize, engine::Color{0.09f, 0.1f, 0.13f, 1}, kSize.y / 2));
    Look::KeyLabel(root, "txt_title", {0, 0}, {kSize.x - 32, kSize.y - 8}, "TXT_NO_75001", Style::get().type.button,
                   SkinRole::gold, true)
        .setWrap(false);
    return root;
}

}  // namespace td

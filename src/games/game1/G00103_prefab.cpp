// Screen resource of the game-1 lesson: a top bar with return and skip, the
// hint, a row of three cells, the five incoming slots and the pointing finger.
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "games/game1/G00103.h"
#include "games/game1/Screens.h"
#include "ui/Look.h"
#include "ui/Theme.h"

namespace td {

namespace {

using engine::Node;
using engine::Vec2;

// The slot row sits at the same height as in the real game's screen; only the board differs,
// centred at 0 here and at 100 there.
constexpr float kBoardY = 0;
constexpr float kSlotsY = -340;

void buildTopBar(Node& root, G00103& lesson, const Style& style) {
    // Placing the centre half the bar's height below 640 keeps its top edge at 640 for any style
    // height; a height of 100 would give 590.
    const float barY = 640 - style.bars.topHeight / 2;
    Node& bar = Look::Box(root, "m_panel_top", {0, barY}, {720, style.bars.topHeight}, SkinRole::surface);
    Look::NoTouch(bar);
    const engine::NodeHandle h = root.handle();
    lesson.m_btn_return = Look::Button(bar, "m_btn_return", {-300, 0}, {88, 88}, SkinRole::secondary, "icon_back", "",
                                       Look::Call(h, &G00103::OnClickReturn))
                              .handle();
    Look::KeyLabel(bar, "title", {0, 0}, {360, 70}, "TXT_NO_71020", style.type.heading, SkinRole::text, true);
    lesson.m_btn_skip = Look::Button(bar, "m_btn_skip", {250, 0}, {200, 76}, SkinRole::accent, "", "TXT_NO_71021",
                                     Look::Call(h, &G00103::OnClickSkip), style.type.body)
                            .handle();
    lesson.m_panel_top = bar.handle();
}

void buildBoard(Node& root, G00103& lesson, const Style& style) {
    Node& box = root.addChild("gameBox");
    box.setPosition({0, kBoardY});
    box.setSize({360, 120});
    // The plate is 16 units larger than gameBox on each side and is added before the cells, so
    // that they draw over it.
    Node& plate = Look::Box(box, "board", {0, 0}, {392, 152}, SkinRole::board, style.radius.panel);
    Look::NoTouch(plate);
    for (int i = 0; i < G00103::kCells; ++i) {
        // Centres fall at -120, 0 and 120 inside gameBox; a 112-wide cell on a step of 120 leaves
        // a gap of 8.
        Node& cell = Look::Box(box, "cell_" + std::to_string(i), {i * 120.0f - 120, 0}, {112, 112}, SkinRole::cell,
                               style.radius.cell);
        Look::NoTouch(cell);
    }
    lesson.gameBox = box.handle();
}

void buildSlots(Node& root, G00103& lesson, const Style& style) {
    Node& box = root.addChild("bloodBox");
    box.setPosition({0, kSlotsY});
    box.setSize({660, 150});
    Node& tray = Look::Box(box, "blood_tray", {0, 0}, {660, 150}, SkinRole::surface, style.radius.panel);
    Look::NoTouch(tray);
    // A 132 square around a 112 slot leaves a rim of 10 that marks the first number out from the
    // waiting ones.
    Node& first = Look::Box(box, "blood_first", {-230, 0}, {132, 132}, Ink(SkinRole::accent, 0.25f), style.radius.tile + 6);
    Look::NoTouch(first);
    // The first slot stands apart; the others are 110 apart. At scale 0.78 a 112 tile is about 87
    // wide, which leaves roughly 23 between neighbours. The real game's screen uses the same
    // positions, so keep the two in step.
    const float xs[G00103::kSlots] = {-230, -80, 30, 140, 250};
    for (int k = 0; k < G00103::kSlots; ++k) {
        Node& marker = box.addChild("slot_" + std::to_string(k));
        marker.setPosition({xs[k], 0});
        marker.setScale(k == 0 ? 1.0f : 0.78f);
        marker.setSize({112, 112});
        // Markers draw nothing; they hold the position and scale of slot k, so the index here must
        // match the slot number.
        lesson.bloodPosList[k] = marker.handle();
    }
    lesson.bloodBox = box.handle();
}

// The hint above the board; the backdrop's own hint line sits in the same place.
void buildHints(Node& root, G00103& lesson, const Style& style) {
    const Vec2 at{0, 250};
    const Vec2 size{620, 170};
    engine::Text& tips = Look::KeyLabel(root, "m_tips01", at, size, "TXT_NO_50043", style.type.body, SkinRole::text, true);
    tips.setLineSpacing(1.1f);
    lesson.m_tips01 = tips.node().handle();

    // Unlike the real game's mask, this one is a plain node without a picture. It stays active,
    // and nothing of it shows until its text or the finger is switched on.
    Node& mask = root.addChild("m_mask");
    mask.setSize(engine::Scene::kDesignSize);
    engine::Text& txt = Look::KeyLabel(mask, "txt", at, size, "TXT_NO_50049", style.type.body, SkinRole::accent, true);
    txt.setLineSpacing(1.1f);
    // Both hints share one position and size and would overlap if shown together, so this one
    // starts hidden.
    txt.node().setActive(false);
    // The finger sits below right of what it points at; its picture is
    // shifted back so that the fingertip rests on the target.
    Node& finger = mask.addChild("m_img_finger");
    finger.setSize({110, 110});
    // If the finger is placed at the default m_fingerRect2 of (100, -70) from its target, the
    // picture's centre lands at (38, -62) from it.
    Node& hand = Look::Box(finger, "img", {-62, 8}, {110, 110}, engine::Color::white(), 0, "icon_finger");
    Look::NoTouch(hand);
    finger.setActive(false);
    lesson.m_mask = mask.handle();
    lesson.m_img_finger = finger.handle();
}

}  // namespace

Node& BuildG00103(Node& parent) {
    const Style& style = Style::get();
    Node& root = parent.addChild("G00103");
    root.setSize(engine::Scene::kDesignSize);
    // The component has to exist before the helpers run, because each of them stores its node
    // handles in it.
    auto& lesson = root.add<G00103>();
    lesson.m_tipTxt = {"TXT_NO_50050", "TXT_NO_71022"};
    Node& bg = Look::Box(root, "bg", {0, 0}, engine::Scene::kDesignSize, SkinRole::background);
    Look::NoTouch(bg);
    // Later children draw over earlier ones: the background comes first, and the hints come last
    // so that the finger passes over the board and slots.
    buildTopBar(root, lesson, style);
    buildBoard(root, lesson, style);
    buildSlots(root, lesson, style);
    buildHints(root, lesson, style);
    return root;
}

}  // namespace td

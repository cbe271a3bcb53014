// Screen resource of game 2: score bar, the board plate with its column
// lanes, the moving board (cells, coin, landing marker) under its cover, the
// end line, the five launchers, the prop buttons, the combo badge, the hint
// and the guide finger.
#include <string>

#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/PointerEvents.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "games/common/PropPanel.h"
#include "games/game2/G002.h"
#include "games/game2/G00201.h"
#include "games/game2/Screens.h"
#include "ui/GemFlight.h"
#include "ui/Look.h"
#include "ui/OverlayNumber.h"
#include "ui/Theme.h"

namespace td {

namespace {

using engine::Node;
using engine::NodeHandle;
using engine::Vec2;

constexpr float kCell = G00201::kCell;
constexpr float kBoardW = 5 * kCell;
constexpr float kMapY = 70;          // the board's centre before it sinks (world)
constexpr float kPlateTop = 455;     // world y of the plate's top edge, the board's starting top
constexpr float kPlateBottom = -500; // below the launchers
constexpr float kEndLineY = -372;    // world
constexpr float kLauncherY = -440;   // world
constexpr float kPropsY = -565;      // world

// Runs fn on the screen's G002 while it lives.
template <class Fn>
auto onGame(NodeHandle h, Fn fn) {
    return [h, fn](const engine::PointerEvent& e) {
        if (auto* g = h.get<G002>()) (g->*fn)(e);
    };
}

void buildTopBar(Node& root, G002& game, const Style& style) {
    Look::KeyLabel(root, "lb_score", {0, 570}, {300, 40}, "TXT_NO_70001", style.type.caption, SkinRole::textMuted, true);
    engine::Text& score = Look::Label(root, "txt_score", {0, 510}, {400, 80}, "0", 64, SkinRole::text, true);
    score.setWrap(false);
    score.node().add<OverlayNumber>().m_formatString = "{0:0,00}";
    game.txt_score = score.node().handle();

    Node& gems = Look::Box(root, "img_diamond", {214, 560}, {52, 52}, engine::Color::white(), 0, "icon_diamond");
    Look::NoTouch(gems);
    gems.add<GemTarget>();
    engine::Text& gemText = Look::Label(root, "txt_diamond", {290, 560}, {100, 50}, "0", style.type.body, SkinRole::text, true);
    gemText.setAlignment(engine::TextAlign::MiddleLeft);
    game.txt_diamond = gemText.node().handle();
}

// The moving board: cells, the landing marker and the coin, in the board's
// own space (centre at its pivot), the cover right above it.
void buildMap(Node& area, G002& game, const Style& style, NodeHandle screen) {
    Node& map = area.addChild("m_map");
    map.setSize({kBoardW, G002::kBoardHeight});
    for (int i = 0; i < G002::kCells; ++i)
        Look::Box(map, "cell_" + std::to_string(i), G00201::GetToPosition(i), {kCell - 8, kCell - 8}, SkinRole::cell,
                  style.radius.cell);
    auto& touch = map.add<engine::PointerEvents>();
    touch.onDown.add(onGame(screen, &G002::OnTouchMap));
    Node& marker = Look::Box(map, "img_marker", {0, 0}, {kCell - 8, kCell - 8}, engine::Color::white().withAlpha(0.35f),
                             0, "g2_tile");
    Look::NoTouch(marker);
    marker.setActive(false);
    Node& coin = Look::Box(map, "m_img_coin", {0, 0}, {64, 64}, engine::Color::white(), 0, "icon_coin");
    Look::NoTouch(coin);
    coin.setActive(false);
    game.m_map = map.handle();
    game.m_img_marker = marker.handle();
    game.m_img_coin = coin.handle();

    // The cover the board hangs from, with its lower edge marked.
    Node& mask = Look::Box(area, "m_mask", {0, G002::kBoardHeight}, {kBoardW + 10, G002::kBoardHeight},
                           SkinRole::panelBorder, style.radius.cell);
    Look::NoTouch(mask);
    Node& edge = Look::Box(mask, "edge", {0, -G002::kBoardHeight / 2 + 4}, {kBoardW + 10, 8}, Ink(SkinRole::secondary, 0.7f),
                           4);
    Look::NoTouch(edge);
    game.m_mask = mask.handle();
}

// The static part of the plate: the lanes (a press there shoots into the
// column too), the end line and the launchers.
void buildPlate(Node& area, G002& game, const Style& style, NodeHandle screen) {
    const float plateH = kPlateTop - kPlateBottom;
    Node& plate = Look::Box(area, "board", {0, (kPlateTop + kPlateBottom) / 2 - kMapY}, {kBoardW + 30, plateH},
                            SkinRole::board, style.radius.panel);
    Look::NoTouch(plate);
    Node& lanes = area.addChild("lanes");
    const float lanesTop = kPlateTop - kMapY;
    const float lanesBottom = kLauncherY + kCell / 2 + 6 - kMapY;
    lanes.setPosition({0, (lanesTop + lanesBottom) / 2});
    lanes.setSize({kBoardW, lanesTop - lanesBottom});
    for (int c = 0; c < G002::kLaunchers; ++c)
        Look::Box(lanes, "lane_" + std::to_string(c), {(c - 2) * kCell, 0}, {kCell - 8, lanesTop - lanesBottom},
                  Ink(SkinRole::cell, 0.45f), style.radius.cell);
    lanes.add<engine::PointerEvents>().onDown.add(onGame(screen, &G002::OnTouchMap));

    Node& line = area.addChild("m_objEndPos");
    line.setPosition({0, kEndLineY - kMapY});
    line.setSize({kBoardW, 8});
    for (int i = 0; i < 14; ++i) {
        Node& dash = Look::Box(line, "dash_" + std::to_string(i), {-kBoardW / 2 + 20 + i * 39.2f, 0}, {24, 6},
                               SkinRole::danger, 3);
        Look::NoTouch(dash);
    }
    game.m_objEndPos = line.handle();

    Node& row = area.addChild("launchers");
    row.setPosition({0, kLauncherY - kMapY});
    row.setSize({kBoardW, kCell});
    auto& touch = row.add<engine::PointerEvents>();
    touch.onDown.add(onGame(screen, &G002::OnTouchStartBox));
    touch.onDragEvent.add(onGame(screen, &G002::OnTouchMoveBox));
    touch.onUp.add(onGame(screen, &G002::onTouchEndBox));
    for (int k = 0; k < G002::kLaunchers; ++k) {
        Node& launcher = Look::Box(row, "launcher_" + std::to_string(k), {(k - 2) * kCell, 0}, {kCell - 4, kCell - 4},
                                   SkinRole::surface, style.radius.tile);
        game.bloodPosList[k] = launcher.handle();
    }
}

void buildBoard(Node& root, G002& game, const Style& style) {
    const NodeHandle screen = root.handle();
    // Everything of the board stays inside the plate: the cover above the
    // sinking board and the shots leaving the launchers.
    Node& area = root.addChild("board_area");
    area.setPosition({0, kMapY});
    const float plateH = kPlateTop - kPlateBottom;
    area.setSize({kBoardW + 30, plateH});
    area.setPivot({0.5f, (kMapY - kPlateBottom) / plateH});
    area.setClipChildren(true);
    buildPlate(area, game, style, screen);
    buildMap(area, game, style, screen);
    // The end line, the launchers and the incoming number draw above the sinking board.
    if (Node* line = area.find("m_objEndPos")) line->setAsLastSibling();
    if (Node* row = area.find("launchers")) row->setAsLastSibling();
}

void buildOverlays(Node& root, G002& game, const Style& style) {
    Node& badge = Look::Box(root, "m_img_double", {200, 400}, {130, 64}, SkinRole::danger, 32);
    Look::NoTouch(badge);
    Look::Label(badge, "lb_combo", {-22, 0}, {60, 50}, "x", style.type.caption, SkinRole::textOnAccent, true);
    Look::Label(badge, "txt", {18, 0}, {70, 56}, "2", style.type.heading, SkinRole::textOnAccent, true);
    badge.setActive(false);
    game.m_img_double = badge.handle();

    Node& tips = Look::Box(root, "m_txt_tips", {0, -160}, {640, 110}, engine::Color::black().withAlpha(0.62f),
                           style.radius.panel);
    Look::NoTouch(tips);
    Look::KeyLabel(tips, "txt", {0, 0}, {600, 96}, "TXT_NO_50011", style.type.body, engine::Color::white(), true);
    game.m_txt_tips = tips.handle();

    // The finger rests below right of the launcher it points at; its picture
    // is shifted back so that the fingertip touches the launcher's lower
    // right, leaving the number on it readable.
    Node& finger = root.addChild("m_img_finger");
    finger.setPosition(Vec2{0, kLauncherY} + Vec2{70, -70});
    finger.setSize({110, 110});
    Node& hand = Look::Box(finger, "img", {-29, -8}, {110, 110}, engine::Color::white(), 0, "icon_finger");
    Look::NoTouch(hand);
    finger.setActive(false);
    game.m_img_finger = finger.handle();
}

}  // namespace

Node& BuildG002(Node& parent) {
    const Style& style = Style::get();
    Node& root = parent.addChild("G002");
    root.setSize(engine::Scene::kDesignSize);
    auto& game = root.add<G002>();
    Node& bg = Look::Box(root, "bg", {0, 0}, engine::Scene::kDesignSize, SkinRole::background);
    Look::NoTouch(bg);
    buildBoard(root, game, style);
    buildTopBar(root, game, style);
    const NodeHandle h = root.handle();
    game.m_pannel_props = PropPanel::Build(root, {0, kPropsY}, [h](int id) {
                              if (auto* g = h.get<G002>()) g->OnClickProp(id);
                          }).handle();
    buildOverlays(root, game, style);
    return root;
}

}  // namespace td

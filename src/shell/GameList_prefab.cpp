// The home page's layout: the carousel with one card per game (its name, a
// little picture of it and its records), the swipe guide, and the game face.
#include <algorithm>
#include <string>
#include <utility>

#include "engine/res/Prefabs.h"
#include "engine/scene/AlphaGroup.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "games/game1/G00101.h"
#include "shell/GameList.h"
#include "shell/MiniBoards.h"
#include "shell/PageView.h"
#include "ui/Look.h"
#include "ui/Theme.h"

namespace td {
namespace {

using engine::Node;
using engine::NodeHandle;
using engine::Vec2;

// With a page in the middle of the 720 wide view, (720 - 480) / 2 = 120 units of each neighbouring
// cell show, 100 of them card, since a 440 card leaves 20 free on each side of its cell.
constexpr float kCell = 480;
constexpr Vec2 kCard{440, 620};
constexpr float kViewY = 20;
constexpr float kViewHeight = 660;
// Centre of the record row, measured from the card's centre. The captions sit 60 higher at -136,
// so their 52 high boxes end at -110, below the picture plate, whose lower edge is at 64 - 134 =
// -70.
constexpr float kRecordY = -196;
constexpr float kViewWidth = 720;
// Sizes the content (3 * 480 = 1440) and the pager's grid, so it must match the number of cards
// that buildCarousel adds.
constexpr int kPages = 3;
// Where a side arrow takes taps: the strip of the side card that shows.
constexpr Vec2 kArrowHit{110, 500};

// A card of the carousel: its face, and over it its texts, which the
// carousel fades out as the card moves to a side.
struct Card {
    // Siblings in one cell, so fading the texts leaves the face and what hangs on it alone. Both
    // are references to nodes in the tree.
    Node& face;
    Node& labels;
};

// The page number only goes into the cell's name; no position is set here. The face and the labels
// share the cell's centre, so a spot such as {100, kRecordY} means the same place in either of
// them.
Card card(Node& content, int page, const char* titleKey) {
    const Style& style = Style::get();
    Node& cell = content.addChild("page_" + std::to_string(page));
    cell.setSize({kCell, kViewHeight});
    Node& shadow = Look::Box(cell, "shadow", {0, -6}, kCard, SkinRole::panelBorder, style.radius.panel);
    Look::NoTouch(shadow);
    Node& face = Look::Box(cell, "card", {0, 0}, kCard, SkinRole::panel, style.radius.panel);
    Node& labels = cell.addChild("labels");
    labels.setSize(kCard);
    labels.add<engine::AlphaGroup>();
    Look::KeyLabel(labels, "title", {0, kCard.y / 2 - 56}, {kCard.x - 60, 64}, titleKey, style.type.heading,
                   SkinRole::text, true);
    return {face, labels};
}

engine::Text& caption(Node& parent, std::string name, Vec2 pos, const char* key) {
    return Look::KeyLabel(parent, std::move(name), pos, {200, 52}, key, Style::get().type.caption, SkinRole::textMuted);
}

// Shows "0" until a record is written through the handle the caller keeps. Wrapping is off so that
// a long number stays on one line.
engine::Text& value(Node& parent, std::string name, Vec2 pos, Vec2 size = {190, 64}) {
    engine::Text& t = Look::Label(parent, std::move(name), pos, size, "0", Style::get().type.heading, SkinRole::text, true);
    t.setWrap(false);
    return t;
}

// A record tile from the game's own tile resource; a plain tile with the
// number where that resource is not in this build.
Node& recordTile(Node& parent, std::string name, Vec2 pos, float size, const char* resource, int number) {
    Node& holder = parent.addChild(std::move(name));
    holder.setPosition(pos);
    holder.setSize({size, size});
    // A resource that is not registered and one that fails to build both end in the drawn tile.
    // The number is used only there; the resource keeps its own look until something sets it.
    if (Node* view = engine::Prefabs::has(resource) ? engine::Prefabs::instantiate(resource, holder) : nullptr) {
        // Fits the view to the tile by width: a view 156 wide in a 78 tile gets the scale 0.5. The
        // floor of 1 keeps a view without a width from dividing by zero.
        view->setScale(size / std::max(view->size().x, 1.0f));
        Look::NoTouchTree(*view);
    } else {
        MiniBoards::Game2Tile(holder, "tile", {0, 0}, size, number);
    }
    return holder;
}

void game1Card(Node& content, GameList& list) {
    auto [face, labels] = card(content, 1, "TXT_NO_71001");
    Node& art = MiniBoards::Plate(face, "art", {0, 64}, {268, 268});
    // Row by row from the top left: i = 5 gives x = (2 - 1) * 84 = 84 and y = (1 - 1) * 84 = 0,
    // the right end of the middle row. Three 78 tiles at a step of 84 span 246 of the 268 plate.
    const int numbers[9] = {3, 4, 3, 2, 5, 2, 1, 2, 1};
    for (int i = 0; i < 9; ++i)
        MiniBoards::Game1Tile(art, "tile", {(i % 3 - 1) * 84.0f, (1 - i / 3) * 84.0f}, 78, numbers[i]);
    caption(labels, "lb_best", {-100, kRecordY + 60}, "TXT_NO_70002");
    list.m_txt_maxScore01 = value(labels, "m_txt_maxScore01", {-100, kRecordY}).node().handle();
    caption(labels, "lb_max", {100, kRecordY + 60}, "TXT_NO_70010");
    Node& holder = face.addChild("m_maxNumber01");
    holder.setPosition({100, kRecordY - 6});
    holder.setSize({84, 84});
    // If the block can't be built, the holder stays empty, but both handles below still point at
    // it.
    if (Node* block = engine::Prefabs::instantiate("Prefabs/G00101", holder)) {
        if (auto* view = block->get<G00101>()) view->setNum(GameList::kMinRecord1);
        block->setScale(0.7f);
        Look::NoTouchTree(*block);
    }
    // Both members name the same holder here, unlike on the game 2 card, where m_node002 is the
    // whole picture.
    list.m_maxNumber01 = holder.handle();
    list.m_node001 = holder.handle();
}

void game2Card(Node& content, GameList& list) {
    auto [face, labels] = card(content, 0, "TXT_NO_71002");
    Node& art = MiniBoards::Plate(face, "m_node002", {0, 64}, {268, 268});
    const std::pair<int, Vec2> tiles[] = {{32, {0, 84}}, {16, {84, 84}}, {8, {84, 0}}, {2, {-84, 0}}};
    for (const auto& [n, p] : tiles) MiniBoards::Game2Tile(art, "tile", p, 78, n);
    // Despite its number this tile is part of game 2's picture, the 64 at its top left; the game 3
    // card has no record tile. The card's record tile is m_maxNumber02 below.
    list.m_maxNumber03 = recordTile(art, "m_maxNumber03", {-84, 84}, 78, "Prefabs/G00201", GameList::kMinRecord2).handle();
    Node& line = Look::Box(art, "end_line", {0, -122}, {250, 5}, SkinRole::danger, 2);
    Look::NoTouch(line);
    MiniBoards::Game2Tile(art, "shot", {0, -74}, 62, 2);
    caption(labels, "lb_best", {-100, kRecordY + 60}, "TXT_NO_70002");
    list.m_txt_maxScore02 = value(labels, "m_txt_maxScore02", {-100, kRecordY}).node().handle();
    caption(labels, "lb_max", {100, kRecordY + 60}, "TXT_NO_70010");
    // Hangs on the face and not on the labels, so it stays when the texts fade.
    list.m_maxNumber02 = recordTile(face, "m_maxNumber02", {100, kRecordY - 6}, 84, "Prefabs/G00201",
                                    GameList::kMinRecord2).handle();
    list.m_node002 = art.handle();
}

// This card shows a level instead of a best score and a highest number, so one wide value stands
// in the middle and there is no tile.
void game3Card(Node& content, GameList& list) {
    auto [face, labels] = card(content, 2, "TXT_NO_71003");
    // The lists hold cell indices of the 4 x 4 board. Together they cover 0 to 15 once each, and
    // each step goes to a neighbouring cell, as from 3 to 7, one row down.
    MiniBoards::Game3Board(face, "art", {0, 64}, 4, 4, 62,
                           {{1, {0, 1, 2, 3, 7}}, {2, {4, 8, 12}}, {3, {5, 6, 10, 11, 15}}, {5, {9, 13, 14}}});
    caption(labels, "lb_level", {0, kRecordY + 60}, "TXT_NO_10007");
    list.m_txt_maxScore03 = value(labels, "m_txt_maxScore03", {0, kRecordY}, {300, 64}).node().handle();
}

// A side arrow: a tap anywhere on the part of the side card that shows turns
// the carousel one page that way (the card's own game starts only from the
// middle).
Node& arrow(Node& listFace, const char* name, float side, int step, NodeHandle list) {
    // For the right side the centre is 360 - 55 = 305, so the strip runs from 250 to 360. The next
    // card starts at 480 - 220 = 260, so the strip covers its visible part and stays off the
    // middle card, which ends at 220.
    Node& hit = Look::Box(listFace, name, {side * (kViewWidth / 2 - kArrowHit.x / 2), kViewY}, kArrowHit,
                          engine::Color::white().withAlpha(0));
    // Holds a handle and looks the list up at each tap, so a tap after the page is gone does
    // nothing.
    hit.add<engine::Button>().onClick.add([list, step] {
        if (Node* n = list.get())
            if (auto* l = n->get<GameList>()) l->OnClickArrow(step);
    });
    Node& icon = Look::Box(hit, "icon", {side * (kArrowHit.x / 2 - 26), 0}, {40, 40}, Ink(SkinRole::textMuted, 0.8f), 0,
                           "icon_back");
    // The icon points left as it is, so only the right arrow is turned.
    if (side > 0) icon.setRotation(180);
    Look::NoTouch(icon);
    return hit;
}

void buildCarousel(Node& listFace, GameList& list) {
    Node& view = Look::Box(listFace, "view", {0, kViewY}, {kViewWidth, kViewHeight}, engine::Color::white().withAlpha(0));
    // The content is twice as wide as the view; without the clip the cards would show beyond its
    // edges.
    view.setClipChildren(true);
    auto& pager = view.add<PageView>();
    Node& content = view.addChild("content");
    // With the pivot on the left edge, the content's x is where its first page begins.
    content.setPivot({0, 0.5f});
    content.setSize({kCell * kPages, kViewHeight});
    // The cards in page order: game 2, game 1, game 3. The page after them
    // has no game and no card: nothing peeks out beyond the last game.
    game2Card(content, list);
    game1Card(content, list);
    game3Card(content, list);
    pager.m_content = content.handle();
    pager.m_grid = {kCell, kPages};
    list.m_view = view.handle();

    // The arrows hang on the list face and not in the content, so they stay in place while the
    // cards move. m_arrow is the left one, m_img_arrow the right one.
    list.m_arrow = arrow(listFace, "m_arrow", -1, -1, list.node().handle()).handle();
    list.m_img_arrow = arrow(listFace, "m_img_arrow", 1, 1, list.node().handle()).handle();

    // The swipe guide of the first launch, over the middle card's picture.
    Node& finger = listFace.addChild("m_img_finger");
    finger.setPosition({-110, 40});
    finger.setSize({120, 120});
    Node& hand = Look::Box(finger, "img", {0, 0}, {120, 120}, engine::Color::white(), 0, "icon_finger");
    Look::NoTouch(hand);
    finger.setActive(false);
    list.m_img_finger = finger.handle();
}

// Fills the handles of the face that ShowFace(true) brings up. GameList sits on the page, not on
// this face, so the buttons call it through the page's handle.
void buildGameFace(Node& page, GameList& list) {
    const Style& style = Style::get();
    Node& face = page.addChild("content");
    face.setSize(engine::Scene::kDesignSize);
    const NodeHandle h = page.handle();
    list.m_btn_return = Look::Button(face, "m_btn_return", {-290, 560}, {96, 96}, SkinRole::secondary, "icon_pause", "",
                                     Look::Call(h, &GameList::OnClickReturn))
                            .handle();
    list.m_btn_return.get()->setSortingOrder(GameList::kReturnLayer);
    Node& video = Look::Button(face, "m_video", {-178, 560}, {96, 96}, SkinRole::success, "icon_video", "",
                               Look::Call(h, &GameList::OnClickAds));
    engine::Text& reward = Look::Label(video, "txt_reward", {0, -62}, {110, 30}, "+" + std::to_string(GameList::kVideoDiamonds),
                                       style.type.caption, SkinRole::gold, true);
    reward.setWrap(false);
    list.m_video = video.handle();
    // Hidden at first, as the page opens on the list face. The member content is this face, not
    // the carousel's node of the same name.
    face.setActive(false);
    list.content = face.handle();
}

}  // namespace

// GameList is added before the faces are built, because the builders write their handles into it
// and the arrows take its node. Its member gamelist is the inner "list" node, while the node named
// "gamelist" is the page returned here.
Node& BuildGameListPage(Node& parent) {
    Node& page = parent.addChild("gamelist");
    page.setSize(engine::Scene::kDesignSize);
    auto& list = page.add<GameList>();
    Node& listFace = page.addChild("list");
    listFace.setSize(engine::Scene::kDesignSize);
    buildCarousel(listFace, list);
    list.gamelist = listFace.handle();
    buildGameFace(page, list);
    return page;
}

}  // namespace td

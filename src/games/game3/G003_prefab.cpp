// Screen resource of the game-3 selection page: a header with back, title
// and the video button, and the two scrolling lists (chapters, checkpoints).
#include <string>

#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Text.h"
#include "games/game3/G003.h"
#include "games/game3/Screens.h"
#include "ui/Look.h"
#include "ui/Theme.h"

namespace td {

namespace {

using engine::Node;

constexpr float kHeaderY = 560;
constexpr float kListTop = 490;
constexpr float kListBottom = -620;


// A clipped viewport that scrolls its content up and down; its transparent
// picture takes the drags that start between the items.
engine::NodeHandle buildList(Node& root, const char* name, const char* contentName, engine::NodeHandle& content) {
    const float height = kListTop - kListBottom;
    Node& view = Look::Box(root, name, {0, (kListTop + kListBottom) / 2}, {700, height}, engine::Color::clear());
    Node& box = view.addChild(contentName);
    box.setPivot({0.5f, 1});
    box.setPosition({0, height / 2});
    box.setSize({700, height});
    auto& scroll = view.add<engine::ScrollView>();
    scroll.setContent(box.handle());
    scroll.setVertical(true);
    content = box.handle();
    return view.handle();
}

void buildHeader(Node& root, G003& page, const Style& style) {
    const engine::NodeHandle h = root.handle();
    Look::Button(root, "btn_back", {-290, kHeaderY}, {96, 96}, SkinRole::secondary, "icon_back", "",
                 Look::Call(h, &G003::OnClickReturn));
    engine::Text& title = Look::KeyLabel(root, "txt_title", {0, kHeaderY}, {400, 70}, "TXT_NO_73006", style.type.heading,
                                         SkinRole::text, true);
    title.setWrap(false);
    page.txt_title = title.node().handle();

    Node& video = Look::Button(root, "m_video", {282, kHeaderY}, {116, 96}, SkinRole::success, "icon_video", "",
                               Look::Call(h, &G003::OnClickAds));
    if (Node* icon = video.find("icon")) icon->setPosition({0, 12});
    engine::Text& reward = Look::Label(video, "txt_reward", {0, -30}, {110, 32}, "+" + std::to_string(G003::kVideoDiamonds),
                                       style.type.caption, SkinRole::textOnAccent, true);
    reward.setWrap(false);
    page.m_video = video.handle();
}

}  // namespace

Node& BuildG003(Node& parent) {
    const Style& style = Style::get();
    Node& root = parent.addChild("G003");
    root.setSize(engine::Scene::kDesignSize);
    auto& page = root.add<G003>();
    // The background keeps touches from reaching whatever lies under the page.
    Look::Box(root, "bg", {0, 0}, engine::Scene::kDesignSize, SkinRole::background);
    buildHeader(root, page, style);
    page.ScrollViewLv = buildList(root, "ScrollViewLv", "gamebox_LV", page.gamebox_LV);
    page.ScrollView = buildList(root, "ScrollView", "gamebox", page.gamebox);
    return root;
}

}  // namespace td

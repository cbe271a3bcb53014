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

// Vertical layout measured from the page's centre, up being positive. The lists span 490 down to
// -620, which leaves the header at 560 clear of them.
constexpr float kHeaderY = 560;
constexpr float kListTop = 490;
constexpr float kListBottom = -620;


// A clipped viewport that scrolls its content up and down; its transparent
// picture takes the drags that start between the items.
engine::NodeHandle buildList(Node& root, const char* name, const char* contentName, engine::NodeHandle& content) {
    // 490 - (-620) gives a height of 1110, and the middle of the two edges, -65, is where the view
    // is centred.
    const float height = kListTop - kListBottom;
    Node& view = Look::Box(root, name, {0, (kListTop + kListBottom) / 2}, {700, height}, engine::Color::clear());
    Node& box = view.addChild(contentName);
    // With the pivot on the top edge and y at height / 2 = 555, the content's top meets the view's
    // top. A later change of height then extends the content downwards and leaves its first row in
    // place.
    box.setPivot({0.5f, 1});
    box.setPosition({0, height / 2});
    box.setSize({700, height});
    auto& scroll = view.add<engine::ScrollView>();
    scroll.setContent(box.handle());
    scroll.setVertical(true);
    // The content goes back through the reference and the view through the return value: rows are
    // added to the first, while the second is what gets shown or hidden.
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
    // Raised by 12 to make room for the reward text, which sits at -30 in the same button.
    if (Node* icon = video.find("icon")) icon->setPosition({0, 12});
    engine::Text& reward = Look::Label(video, "txt_reward", {0, -30}, {110, 32}, "+" + std::to_string(G003::kVideoDiamonds),
                                       style.type.caption, SkinRole::textOnAccent, true);
    reward.setWrap(false);
    page.m_video = video.handle();
}

// The daily puzzle's card, first in the chapter list: a calendar badge, its
// name, today's date and size, and what today pays or a check once it is done.
void buildDailyEntry(Node& list, G003& page, const Style& style) {
    constexpr float kWidth = 640, kHeight = 132;
    // The list's origin is its top edge, so y runs negative downwards. The card is 132 high and
    // centred 75 below kListTop, so it covers 9 to 141 below that line.
    Node& card = Look::Button(list, "daily_entry", {0, -G003::kListTop - 75}, {kWidth, kHeight}, SkinRole::surface, "", "",
                              Look::Call(page.nodeHandle(), &G003::OnClickDaily));
    if (auto* img = card.get<engine::Image>()) img->setCornerRadius(style.radius.panel - 8);
    Node& badge = Look::Box(card, "img_badge", {-252, 0}, {88, 88}, SkinRole::success, 44);
    // The card itself is the button. Its badge, tag and check are taken out of touch handling so
    // that a tap on them still counts as a tap on the card.
    Look::NoTouch(badge);
    Look::NoTouch(Look::Box(badge, "icon", {0, 0}, {56, 56}, SkinRole::textOnAccent, 0, "icon_calendar"));
    engine::Text& name = Look::KeyLabel(card, "txt_daily", {-30, 24}, {330, 50}, "TXT_NO_73009", style.type.body,
                                        SkinRole::text, true);
    name.setAlignment(engine::TextAlign::MiddleLeft);
    name.setWrap(false);
    // Date and size start empty, and the reward as +0; G003::ShowDailyEntry writes the day's
    // values through the handles stored here.
    engine::Text& date = Look::Label(card, "txt_daily_date", {-30, -28}, {330, 40}, "", style.type.caption,
                                     SkinRole::textMuted, true);
    date.setAlignment(engine::TextAlign::MiddleLeft);
    date.setWrap(false);
    page.txt_daily_date = date.node().handle();
    engine::Text& size = Look::Label(card, "txt_daily_size", {212, -30}, {150, 40}, "", style.type.caption,
                                     SkinRole::textMuted, true);
    size.setWrap(false);
    page.txt_daily_size = size.node().handle();
    Node& tag = Look::Box(card, "daily_reward", {212, 24}, {116, 48}, SkinRole::background, 24);
    Look::NoTouch(tag);
    Look::NoTouch(Look::Box(tag, "icon_diamond", {-30, 0}, {38, 38}, engine::Color::white(), 0, "icon_diamond"));
    engine::Text& reward = Look::Label(tag, "txt_daily_reward", {18, 0}, {62, 44}, "+0", style.type.caption,
                                       SkinRole::text, true);
    reward.setWrap(false);
    page.daily_reward = tag.handle();
    page.txt_daily_reward = reward.node().handle();
    // Placed on the same point as the reward tag, (212, 24), since ShowDailyEntry shows one or the
    // other.
    Node& done = Look::Box(card, "img_daily_done", {212, 24}, {48, 48}, SkinRole::success, 0, "icon_check");
    Look::NoTouch(done);
    page.img_daily_done = done.handle();
    // Hidden until ShowDailyEntry finds a board for the current day.
    card.setActive(false);
    page.daily_entry = card.handle();
}

}  // namespace

// The G003 component is added before the parts, because each builder writes the handles of what it
// makes into it.
Node& BuildG003(Node& parent) {
    const Style& style = Style::get();
    Node& root = parent.addChild("G003");
    root.setSize(engine::Scene::kDesignSize);
    auto& page = root.add<G003>();
    // The background keeps touches from reaching whatever lies under the page.
    Look::Box(root, "bg", {0, 0}, engine::Scene::kDesignSize, SkinRole::background);
    buildHeader(root, page, style);
    page.ScrollViewLv = buildList(root, "ScrollViewLv", "gamebox_LV", page.gamebox_LV);
    // Must follow the chapter list's buildList call, which sets gamebox_LV; the handle is
    // dereferenced here without a null check.
    buildDailyEntry(*page.gamebox_LV.get(), page, style);
    page.ScrollView = buildList(root, "ScrollView", "gamebox", page.gamebox);
    return root;
}

}  // namespace td

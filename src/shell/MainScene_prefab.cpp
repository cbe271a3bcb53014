// Screen resource of the main screen: background, the content area with the
// home page, the top bar, the buttons that slide away, the prop overlay, the
// flying-gems layer and the main screen's own splash.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/AlphaGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "shell/ContactLinks.h"
#include "shell/DotManager.h"
#include "shell/GameList.h"
#include "shell/MainScene.h"
#include "ui/GemFlight.h"
#include "shell/Screens.h"
#include "shell/SplashArt.h"
#include "ui/Look.h"
#include "ui/OverlayNumber.h"
#include "ui/Theme.h"

namespace td {

namespace {

using engine::Node;
using engine::NodeHandle;
using engine::Vec2;

// Heights are measured from the middle of the 1280 high design space, up being positive, so its
// edges lie at 640 and -640.
constexpr float kRowY = 455;      // the row of small buttons under the top bar
constexpr float kBottomY = -560;  // skins and shop
constexpr float kPlayY = -392;

// Calls fn on the main screen behind h while it lives.
std::function<void()> onMain(NodeHandle h, std::function<void(MainScene&)> fn) {
    // The handle and the component are looked up at each click, not when the button is built, so a
    // click that arrives after the main screen has gone does nothing.
    return [h, fn = std::move(fn)] {
        if (Node* n = h.get())
            if (auto* main = n->get<MainScene>()) fn(*main);
    };
}

// Sets the dot's centre 0.35 of its size in from the button's upper right corner. On a 72 wide
// button a dot of size 20 sits at 36 - 7 = 29 on both axes, so it juts slightly over the edge. It
// starts hidden; the caller hands its handle to DotManager.
Node& badge(Node& button) {
    const float size = Style::get().bars.badgeSize;
    const Vec2 corner = button.size() * 0.5f - Vec2{size * 0.35f, size * 0.35f};
    Node& dot = Look::Box(button, "dot", corner, {size, size}, engine::Color::white(), 0, "badge");
    Look::NoTouch(dot);
    dot.setActive(false);
    return dot;
}

// Builds the bar flush with the top edge: its centre lies half its height below 640. The handles
// of the level text, the experience fill, the gem and the diamond text go into main, which reaches
// these nodes through them later.
void buildTopBar(Node& root, MainScene& main, const Style& style) {
    const float h = style.bars.topHeight;
    Node& bar = root.addChild("panel_top");
    bar.setPosition({0, 640 - h / 2});
    bar.setSize({720, h});
    Node& plate = Look::Box(bar, "bg", {0, 0}, {720, h}, SkinRole::surface);
    Look::NoTouch(plate);
    Node& rule = Look::Box(bar, "rule", {0, -h / 2}, {720, 3}, SkinRole::panelBorder);
    Look::NoTouch(rule);

    Node& lv = Look::Box(bar, "img_lv", {-296, 0}, {92, 92}, SkinRole::accent, 0, "button_round");
    Look::NoTouch(lv);
    Look::KeyLabel(lv, "lb_lv", {0, 22}, {80, 26}, "TXT_NO_71023", 20, SkinRole::textOnAccent, true);
    engine::Text& lvText = Look::Label(lv, "txt_lv", {0, -10}, {84, 46}, "1", style.type.counter, SkinRole::textOnAccent, true);
    lvText.setWrap(false);
    main.txt_lv = lvText.node().handle();

    Node& track = Look::Box(bar, "exp_track", {-135, 0}, {200, 30}, SkinRole::switchOff, 15, "bar");
    Look::NoTouch(track);
    Node& fill = Look::Box(track, "img_exp", {0, 0}, {200, 30}, SkinRole::success, 15, "bar");
    Look::NoTouch(fill);
    auto* fillImage = fill.get<engine::Image>();
    // The fill is as wide as its track, and the fill amount decides how much of it shows: 0.5
    // uncovers 100 of the 200 units. It starts empty until the experience is loaded into it.
    fillImage->setFillMethod(engine::FillMethod::Horizontal);
    fillImage->setFillAmount(0);
    main.img_exp = fill.handle();

    Node& purse = Look::Box(bar, "purse", {134, 0}, {220, 68}, SkinRole::cell, 34);
    Look::NoTouch(purse);
    Node& gem = Look::Box(purse, "icon_gem", {-80, 0}, {60, 60}, engine::Color::white(), 0, "icon_diamond");
    Look::NoTouch(gem);
    gem.add<GemTarget>();
    // PlayGEMAni falls back on this icon when GemFlight names no target, and PlayGENTipAni pulses
    // it.
    main.icon_gem = gem.handle();
    engine::Text& diamonds = Look::Label(purse, "txt_diamond", {22, 0}, {140, 56}, "0", style.type.counter, SkinRole::text, true);
    diamonds.setWrap(false);
    diamonds.node().add<OverlayNumber>().m_formatString = "{0:0,00}";
    main.txt_diamond = diamonds.node().handle();

    // The click handler holds the root's handle, not the bar's, because the MainScene component
    // sits on the root.
    const NodeHandle h0 = root.handle();
    Look::Button(bar, "btn_setting", {300, 0}, {84, 84}, SkinRole::secondary, "icon_settings", "",
                 onMain(h0, [](MainScene& m) { m.OnClickSetting(); }));
    main.panel_top = bar.handle();
}

// The row under the top bar: achievements, tasks, sign-in, how to play,
// mail and social page; it slides away to the left.
void buildButtonRow(Node& root, MainScene& main, DotManager& dots) {
    const NodeHandle h = root.handle();
    Node& row = root.addChild("m_img_buttons");
    row.setPosition({-110, kRowY});
    row.setSize({480, 100});
    // Makes a click handler that passes key to onClickBottom. The lambda keeps only the pointer,
    // so key must outlive the button; the string literals used below do.
    auto page = [h](const char* key) { return onMain(h, [key](MainScene& m) { m.onClickBottom(key); }); };
    struct Item {
        const char* name;
        const char* icon;
        std::function<void()> click;
        SkinRole color;
        NodeHandle MainScene::*field;
    };
    // The order here is the order on screen from left to right. The fourth button has no icon and
    // gets a "?" label in the loop below.
    std::vector<Item> items = {
        {"m_btn_achiev", "icon_trophy", page("achive"), SkinRole::gold, &MainScene::m_btn_achiev},
        {"m_btn_task", "icon_task", page("task"), SkinRole::secondary, &MainScene::m_btn_task},
        {"m_btn_activity", "icon_calendar", page("activity"), SkinRole::success, &MainScene::m_btn_activity},
        {"m_btn_more", "", page("more"), SkinRole::accent, &MainScene::m_btn_more},
    };
    // The links' buttons only with a usable address (ContactLinks logs why not).
    const ContactLinks& links = ContactLinks::Get();
    // The two link buttons have a null field, as MainScene keeps no handle to them; the loop must
    // check for that before it stores one.
    if (!links.supportMail.empty())
        items.push_back({"btn_mail", "icon_mail", onMain(h, [](MainScene& m) { m.OnClickMail(); }), SkinRole::textMuted,
                         nullptr});
    if (!links.socialPage.empty())
        items.push_back({"btn_social", "icon_social", onMain(h, [](MainScene& m) { m.OnClickFacebook(); }),
                         SkinRole::textMuted, nullptr});
    // The plate keeps its left end and fits the buttons shown, 80 apart.
    const float width = 80.0f * static_cast<float>(items.size());
    Node& plate = Look::Box(row, "bg", {(width - 480) / 2, 0}, {width, 96}, SkinRole::surface, 48);
    Look::NoTouch(plate);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The first centre at -200 is 40 in from the plate's left end, half a step of 80; the
        // fourth button lands at 40. A change of the step must be made in the plate's width too.
        Node& b = Look::Button(row, items[i].name, {-200.0f + static_cast<float>(i) * 80, 0}, {72, 72}, items[i].color,
                               items[i].icon, "", items[i].click);
        if (items[i].field) main.*items[i].field = b.handle();
        if (std::string(items[i].name) == "m_btn_more") {
            engine::Text& q = Look::Label(b, "txt", {0, 2}, {72, 72}, "?", Style::get().type.heading, SkinRole::textOnAccent, true);
            q.setWrap(false);
        }
    }
    // The badges come after the loop because the loop is what fills these three fields.
    if (Node* b = main.m_btn_achiev.get()) dots.m_achievDot = badge(*b).handle();
    if (Node* b = main.m_btn_task.get()) dots.m_taskDot = badge(*b).handle();
    if (Node* b = main.m_btn_activity.get()) dots.m_loginDot = badge(*b).handle();
    main.m_img_buttons = row.handle();
}

// The video button shares the row's height but stands on the right, clear of the row's plate,
// which ends at -110 + 240 = 130 at most, while the button begins at 286 - 64 = 222. Skins and
// shop mirror each other at 178 either side of the middle; with a width of 316 this leaves 40
// between them and 24 to each edge of the screen.
void buildSideButtons(Node& root, MainScene& main, const Style& style) {
    const NodeHandle h = root.handle();
    Node& video = Look::Button(root, "m_btn_video", {286, kRowY}, {128, 100}, SkinRole::success, "", "",
                               onMain(h, [](MainScene& m) { m.onClickAds(); }));
    Node& icon = Look::Box(video, "icon_ads", {-24, 4}, {64, 64}, engine::Color::white(), 0, "icon_video");
    Look::NoTouch(icon);
    // The label is made from CoinAward_AD and reads "+240", so it follows a change of the
    // constant.
    engine::Text& reward = Look::Label(video, "txt_reward", {30, -24}, {66, 34}, "+" + std::to_string(MainScene::CoinAward_AD),
                                       style.type.caption, SkinRole::textOnAccent, true);
    reward.setWrap(false);
    Node& gem = Look::Box(video, "icon_gem", {34, 18}, {36, 36}, engine::Color::white(), 0, "icon_diamond");
    Look::NoTouch(gem);
    main.m_btn_video = video.handle();
    main.icon_ads = icon.handle();

    const float bh = 104;
    main.m_btn_skin = Look::Button(root, "m_btn_skin", {-178, kBottomY}, {316, bh}, SkinRole::secondary, "icon_skin",
                                   "TXT_NO_74003", onMain(h, [](MainScene& m) { m.onClickBottom("skin"); }))
                          .handle();
    main.m_btn_shop = Look::Button(root, "m_btn_shop", {178, kBottomY}, {316, bh}, SkinRole::gold, "icon_shop",
                                   "TXT_NO_74004", onMain(h, [](MainScene& m) { m.onClickBottom("shop"); }))
                          .handle();
}

// The button is a child of the list face, so it shows and hides with it. The handle h must still
// be the root's, since onMain looks for MainScene on that very node.
void buildPlayButton(Node& listFace, MainScene& main, NodeHandle h, const Style& style) {
    main.m_btn_start = Look::Button(listFace, "m_btn_start", {0, kPlayY}, {340, 112}, SkinRole::accent, "icon_continue",
                                    "TXT_NO_71008", onMain(h, [](MainScene& m) { m.OnClickStartGame(0); }),
                                    style.type.heading)
                           .handle();
}

void buildOverlays(Node& root, MainScene& main, const Style& style) {
    Node& handle = Look::Box(root, "panel_handle", {0, 0}, engine::Scene::kDesignSize, engine::Color::black().withAlpha(style.maskDim));
    // The aimed prop's caption on a strip in the games' top row, right of
    // the pause button that stays above the overlay, over the score and purse.
    Look::Notice(handle, "tips_bg", {56, 548}, {560, 160}, "txt_tips", "TXT_NO_50039");
    handle.setActive(false);
    main.panel_handle = handle.handle();

    // An empty layer of full size: PlayGEMAni creates its gems as children of it, so their start
    // offsets count from the middle of the screen.
    Node& top = root.addChild("panel_maxTop");
    top.setSize(engine::Scene::kDesignSize);
    main.panel_maxTop = top.handle();

    Node& splash = root.addChild("m_splash");
    splash.setSize(engine::Scene::kDesignSize);
    // RunSplash fades the splash through this group, taking emblem and title along with the
    // background. It also switches the node on, which stays inactive until then.
    splash.add<engine::AlphaGroup>();
    splash.setSortingOrder(MainScene::kSplashLayer);
    SplashArt::Background(splash);
    SplashArt::Emblem(splash);
    SplashArt::Title(splash);
    splash.setActive(false);
    main.m_splash = splash.handle();
}

}  // namespace

// Both components are added before the parts are built because the builders write node handles
// straight into them. The home page comes first, inside the content area, followed by the bar, the
// buttons and the overlays. Returns the new root, already attached to parent.
Node& BuildMainScene(Node& parent) {
    const Style& style = Style::get();
    Node& root = parent.addChild("MainScene");
    root.setSize(engine::Scene::kDesignSize);
    // Nothing shows beside the game area in a wide window: not the buttons
    // slid away during play, nor the background's glow.
    root.setClipChildren(true);
    auto& main = root.add<MainScene>();
    auto& dots = root.add<DotManager>();
    Node& bg = Look::Box(root, "bg", {0, 0}, engine::Scene::kDesignSize, SkinRole::background);
    Look::NoTouch(bg);
    Node& glow = Look::Box(bg, "glow", {0, 60}, {1000, 1000}, Ink(SkinRole::accent, 0.08f), 0, "glow");
    Look::NoTouch(glow);

    Node& area = root.addChild("panel_content");
    area.setSize(engine::Scene::kDesignSize);
    main.panel_cotent = area.handle();
    Node& home = BuildGameListPage(area);
    // The page's node must carry a GameList, as its fields are read without a check. MainScene
    // gets copies of the page's own handles, so both refer to the same nodes.
    auto* list = home.get<GameList>();
    main.gameContral = home.handle();
    main.gamelist = list->gamelist;
    main.content = list->content;
    main.gameview = list->m_view;
    // Without a list face there is no play button and m_btn_start stays empty.
    if (Node* face = list->gamelist.get()) buildPlayButton(*face, main, root.handle(), style);

    buildTopBar(root, main, style);
    buildButtonRow(root, main, dots);
    buildSideButtons(root, main, style);
    buildOverlays(root, main, style);
    return root;
}

}  // namespace td

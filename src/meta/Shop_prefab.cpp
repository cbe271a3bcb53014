// Screen resource of the shop page: the free-diamonds offer and one row for
// each other way of earning diamonds, leading to its page.
#include <string>

#include "GameManager/GlobalEventHandle.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "meta/PageLook.h"
#include "meta/Screens.h"
#include "meta/Shop.h"
#include "ui/Look.h"
#include "ui/Theme.h"

namespace td {

namespace {

using engine::Node;

struct Way {
    const char* page;  // page key it leads to
    const char* icon;
    const char* title;
    const char* desc;
};
const Way kWays[] = {
    {"task", "icon_task", "TXT_NO_74000", "TXT_NO_74022"},
    {"activity", "icon_calendar", "TXT_NO_74002", "TXT_NO_74023"},
    {"achive", "icon_trophy", "TXT_NO_74001", "TXT_NO_74024"},
};

Node& buildRow(Node& root, const Way& way, float y) {
    const Style& style = Style::get();
    Node& row = PageLook::Card(root, std::string("item_") + way.page, {0, y}, {660, 150});
    Node& badge = Look::Box(row, "img_icon_bg", {-262, 0}, {96, 96}, SkinRole::secondary, 48);
    Look::NoTouch(badge);
    Look::NoTouch(Look::Box(badge, "img_icon", {0, 0}, {60, 60}, SkinRole::textOnAccent, 0, way.icon));
    engine::Text& title = Look::KeyLabel(row, "txt_title", {-40, 30}, {330, 46}, way.title, style.type.body, SkinRole::text, true);
    title.setAlignment(engine::TextAlign::MiddleLeft);
    title.setWrap(false);
    engine::Text& desc = Look::KeyLabel(row, "txt_desc", {-40, -24}, {330, 56}, way.desc, style.type.caption - 2,
                                        SkinRole::textMuted, true);
    desc.setAlignment(engine::TextAlign::MiddleLeft);
    const std::string page = way.page;
    Look::Button(row, std::string("btn_go_") + way.page, {222, 0}, {164, 76}, SkinRole::accent, "", "TXT_NO_20002",
                 [page] { GlobalEventHandle::EmitClickPageButtonHandle(page, 0); }, style.type.caption + 2);
    return row;
}

// The free-diamonds offer, the shop's own: a large card with the reward and the video button.
void buildOffer(Node& root, Shop& shop) {
    const Style& style = Style::get();
    // The description's two lines stay clear of the video button at the
    // height of its wobble (1.2 times its size).
    Node& card = PageLook::Card(root, "adsItem", {0, 300}, {660, 390});
    Look::NoTouch(Look::Box(card, "img_glow", {-170, 10}, {250, 250}, Ink(SkinRole::gold, 0.45f), 0, "glow"));
    Look::NoTouch(Look::Box(card, "img_icon", {-170, 10}, {170, 170}, engine::Color::white(), 0, "icon_diamond"));
    Look::KeyLabel(card, "txt_title", {110, 140}, {380, 56}, "TXT_NO_74009", style.type.heading, SkinRole::text, true)
        .setWrap(false);
    Look::Label(card, "txt_award", {110, 78}, {380, 70}, "+" + std::to_string(MetaPage::kVideoAward), style.type.title,
                SkinRole::gold, true)
        .setWrap(false);
    Look::KeyLabel(card, "txt_desc", {110, 10}, {380, 64}, "TXT_NO_74010", style.type.caption, SkinRole::textMuted, true);
    shop.m_video = Look::Button(card, "m_video", {110, -112}, {260, 84}, SkinRole::success, "icon_video", "TXT_NO_70015",
                                Look::Call(root.handle(), &MetaPage::OnClickAds))
                       .handle();
}

}  // namespace

Node& BuildShop(Node& parent) {
    Node& root = PageLook::Page(parent, "shop", "TXT_NO_74004");
    auto& shop = root.add<Shop>();
    buildOffer(root, shop);
    float y = 10;
    for (const Way& way : kWays) {
        shop.items.push_back(buildRow(root, way, y).handle());
        y -= 170;
    }
    return root;
}

}  // namespace td

/*
 * Assembles the shared screen pieces from Look boxes, labels and buttons, with sizes and fonts
 * partly taken from the current Style. Each builder adds its nodes under the given parent and
 * returns the part the caller will go on using, which is not always the outermost one. Page and
 * VideoOffer wire their buttons to MetaPage methods through a node handle, so the caller has to
 * supply a node that carries such a component.
 */
#include "meta/PageLook.h"

#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "meta/MetaPage.h"
#include "meta/PurseCounter.h"
#include "ui/GemFlight.h"
#include "ui/Look.h"
#include "ui/OverlayNumber.h"
#include "ui/Theme.h"

namespace td {
namespace {

// Sprites drawn in their own colours are shown untinted.
constexpr engine::Color kUntinted{1, 1, 1, 1};

}  // namespace

// No MetaPage is added here: the return button is bound to the root's handle, and the caller puts
// its own page component on the root afterwards, as BuildActivity does.
engine::Node& PageLook::Page(engine::Node& parent, std::string name, std::string titleKey) {
    const Style& style = Style::get();
    engine::Node& root = parent.addChild(std::move(name));
    root.setSize(engine::Scene::kDesignSize);
    // The background takes the touches that no control of the page takes.
    Look::Box(root, "bg", {0, 0}, engine::Scene::kDesignSize, SkinRole::background);

    const float h = style.bars.topHeight;
    engine::Node& header = Look::Box(root, "header", {0, kHeaderY}, {720, h}, SkinRole::surface);
    // Centred on the header's lower edge, half of the 3 units inside and half below.
    Look::NoTouch(Look::Box(header, "line", {0, -h / 2}, {720, 3}, SkinRole::panelBorder));
    Look::Button(header, "btn_return", {-300, 0}, {96, 88}, SkinRole::secondary, "icon_back", "",
                 Look::Call(root.handle(), &MetaPage::OnClickReturn));
    // The title spans -210 to 170, between the return button, which ends at -252, and the diamond,
    // which begins at 174.
    Look::KeyLabel(header, "txt_title", {-20, 0}, {380, 80}, std::move(titleKey), style.type.heading, SkinRole::text, true)
        .setWrap(false);
    engine::Node& gem = Look::Box(header, "icon_gem", {200, 0}, {52, 52}, kUntinted, 0, "icon_diamond");
    Look::NoTouch(gem);
    gem.add<GemTarget>();
    engine::Text& purse = Look::Label(header, "txt_diamond", {282, 0}, {104, 56}, "0", style.type.body, SkinRole::text, true);
    purse.setAlignment(engine::TextAlign::MiddleLeft);
    purse.setWrap(false);
    purse.node().add<OverlayNumber>().m_formatString = "{0:0,00}";
    purse.node().add<PurseCounter>();
    return root;
}

// The button is returned rather than the card because it is what the page stores as m_video and
// wobbles.
engine::Node& PageLook::VideoOffer(engine::Node& parent, engine::Vec2 pos, engine::NodeHandle page) {
    const Style& style = Style::get();
    engine::Node& card = Card(parent, "adsItem", pos, {660, 130});
    Look::NoTouch(Look::Box(card, "img_icon", {-276, 0}, {80, 80}, kUntinted, 0, "icon_diamond"));
    // The texts end short of the video button at the height of its wobble
    // (1.2 times its size).
    engine::Text& title = Look::KeyLabel(card, "txt_title", {-69, 24}, {326, 46}, "TXT_NO_74009", style.type.body,
                                         SkinRole::text, true);
    title.setAlignment(engine::TextAlign::MiddleLeft);
    title.setWrap(false);
    // Built from the same constant that OnClickAds passes to the video, so the offer and the
    // payment agree.
    engine::Text& award = Look::Label(card, "txt_award", {-69, -24}, {326, 44},
                                      "+" + std::to_string(MetaPage::kVideoAward), style.type.body, SkinRole::gold, true);
    award.setAlignment(engine::TextAlign::MiddleLeft);
    return Look::Button(card, "m_video", {220, 0}, {200, 76}, SkinRole::success, "icon_video", "TXT_NO_70015",
                        Look::Call(page, &MetaPage::OnClickAds), style.type.caption + 4);
}

// The card node itself only holds the place and size; the two boxes draw it. The shadow is added
// first and sits 5 lower, so just a thin strip shows under the surface.
engine::Node& PageLook::Card(engine::Node& parent, std::string name, engine::Vec2 pos, engine::Vec2 size) {
    const float r = Style::get().radius.button;
    engine::Node& card = parent.addChild(std::move(name));
    card.setPosition(pos);
    card.setSize(size);
    Look::NoTouch(Look::Box(card, "shadow", {0, -5}, size, SkinRole::panelBorder, r));
    Look::NoTouch(Look::Box(card, "img_item_bg", {0, 0}, size, SkinRole::surface, r));
    return card;
}

engine::Node& PageLook::Bar(engine::Node& parent, std::string name, engine::Vec2 pos, engine::Vec2 size) {
    // The track copies name before the next line moves it away, so the order of these two lines
    // matters. Half the height as radius gives both boxes round ends.
    Look::NoTouch(Look::Box(parent, name + "_bg", pos, size, SkinRole::switchOff, size.y / 2));
    engine::Node& fill = Look::Box(parent, std::move(name), pos, size, SkinRole::accent, size.y / 2);
    Look::NoTouch(fill);
    auto* img = fill.get<engine::Image>();
    img->setFillMethod(engine::FillMethod::Horizontal);
    // Starts empty; MetaRows::SetFill on the returned node's handle moves it between 0 and 1.
    img->setFillAmount(0);
    return fill;
}

// pos lies between the two parts, not at the centre of either. At font size 30 the icon is 39 wide
// and ends at pos.x - 10.5, just short of the label's start at pos.x - 10; a larger font makes
// them overlap.
engine::Text& PageLook::Reward(engine::Node& parent, std::string name, engine::Vec2 pos, int amount, int fontSize) {
    const float icon = fontSize * 1.3f;
    Look::NoTouch(Look::Box(parent, name + "_icon", {pos.x - 30, pos.y}, {icon, icon}, kUntinted, 0, "icon_diamond"));
    engine::Text& t = Look::Label(parent, std::move(name), {pos.x + 30, pos.y}, {80, fontSize * 1.6f},
                                  std::to_string(amount), fontSize, SkinRole::text, true);
    t.setAlignment(engine::TextAlign::MiddleLeft);
    t.setWrap(false);
    return t;
}

engine::Node& PageLook::CloseButton(engine::Node& parent, engine::Vec2 panelSize, std::function<void()> onClick) {
    // Half of 76 is 38, so an inset of 46 leaves 8 units to the panel's top and right edges. A
    // panel of 520 by 600 puts the centre at (214, 254).
    return Look::Button(parent, "btn_close", {panelSize.x / 2 - 46, panelSize.y / 2 - 46}, {76, 76}, SkinRole::danger,
                        "icon_close", "", std::move(onClick));
}

engine::Text& PageLook::Count(engine::Node& parent, std::string name, engine::Vec2 pos, engine::Vec2 size,
                              std::string text, int fontSize) {
    engine::Text& t = Look::Label(parent, std::move(name), pos, size, std::move(text), fontSize, SkinRole::textMuted, true);
    t.setAlignment(engine::TextAlign::MiddleLeft);
    t.setWrap(false);
    return t;
}

engine::Node& PageLook::StateButton(engine::Node& row, std::string name, engine::Vec2 pos, engine::Vec2 size,
                                    engine::Color color, std::string captionKey, std::function<void()> onClick,
                                    engine::NodeHandle& caption) {
    engine::Node& button = Look::Button(row, std::move(name), pos, size, color, "", std::move(captionKey),
                                        std::move(onClick), Style::get().type.caption + 2);
    // The caption is the button's child "txt"; if there is none, the caller's handle keeps its old
    // value.
    if (engine::Node* txt = button.find("txt")) caption = txt->handle();
    return button;
}

}  // namespace td

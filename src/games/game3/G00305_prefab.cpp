// Screen resource of a chapter item: a card with the chapter's number (or a
// lock), its name, its stars, a progress bar and the finished count.
#include <string>

#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "games/game3/G00305.h"
#include "games/game3/Screens.h"
#include "ui/Look.h"
#include "ui/Theme.h"

namespace td {

namespace {

using engine::Node;

constexpr float kWidth = 640;
constexpr float kHeight = 132;
// Shared by the name, the track and the fill, so that all three keep the same left and right
// edges.
constexpr float kBar = 330;

}  // namespace

// Builds the card with placeholder values, which Init and SetIsUnLock replace.
Node& BuildG00305(Node& parent) {
    const Style& style = Style::get();
    Node& root = parent.addChild("G00305");
    root.setSize({kWidth, kHeight});
    auto& item = root.add<G00305>();
    // The order matters: SetIsUnLock takes entry 0 for an open chapter and entry 1 for a locked
    // one.
    item.colors = {Ink(SkinRole::surface), Ink(SkinRole::switchOff)};
    // The card is the button; everything on it lets the touch through.
    Node& bg = Look::Button(root, "Img_bg", {0, 0}, {kWidth, kHeight}, SkinRole::surface, "", "",
                            Look::Call(root.handle(), &G00305::OnClick));
    if (auto* img = bg.get<engine::Image>()) img->setCornerRadius(style.radius.panel - 8);
    item.Img_bg = bg.handle();

    // A corner radius of 44 on an 88 wide box makes the badge a circle.
    Node& badge = Look::Box(root, "img_badge", {-252, 0}, {88, 88}, SkinRole::accent, 44);
    Look::NoTouch(badge);
    item.txt_number = Look::Label(badge, "txt_number", {0, 0}, {80, 80}, "1", style.type.heading,
                                  SkinRole::textOnAccent, true).node().handle();
    Node& lock = Look::Box(badge, "img_lock", {0, 2}, {60, 60}, engine::Color::white(), 0, "icon_lock");
    Look::NoTouch(lock);
    // Starts hidden to match m_isActivity, which starts true; SetIsUnLock then swaps lock and
    // number.
    lock.setActive(false);
    item.img_lock = lock.handle();

    engine::Text& desc = Look::KeyLabel(root, "Desc", {-30, 24}, {kBar, 50}, "TXT_NO_60301", style.type.body,
                                        SkinRole::text, true);
    // Left aligned, the name starts at -30 - 165 = -195, just right of the badge, whose edge is at
    // -208.
    desc.setAlignment(engine::TextAlign::MiddleLeft);
    desc.setWrap(false);
    item.Desc = desc.node().handle();

    Node& stars = root.addChild("Img_Star");
    stars.setPosition({212, 26});
    // All five stars start on the same spot. SetImgStar finds them by these names, counted from 1,
    // and spreads them out. A full row runs from -68 to 72 around x 212, so its last star ends at
    // 299, inside the card's edge at 320.
    for (int i = 1; i <= 5; ++i) {
        Look::NoTouch(Look::Box(stars, "img_star_" + std::to_string(i), {0, 0}, {30, 30}, engine::Color::white(), 0, "star"));
    }
    item.Img_Star = stars.handle();

    Look::NoTouch(Look::Box(root, "img_track", {-30, -30}, {kBar, 18}, SkinRole::switchOff, 9));
    // The fill has the track's place and size and is added after it, so it covers the track from
    // one side as the amount grows from 0 to 1.
    Node& fill = Look::Box(root, "Progress", {-30, -30}, {kBar, 18}, SkinRole::success, 9);
    Look::NoTouch(fill);
    if (auto* img = fill.get<engine::Image>()) {
        img->setFillMethod(engine::FillMethod::Horizontal);
        img->setFillAmount(0);
    }
    item.Progress = fill.handle();

    engine::Text& label = Look::Label(root, "Label", {212, -30}, {150, 40}, "0/30", style.type.caption,
                                      SkinRole::textMuted, true);
    label.setWrap(false);
    item.Label = label.node().handle();
    return root;
}

}  // namespace td

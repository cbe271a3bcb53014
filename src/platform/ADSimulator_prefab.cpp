// Screen resources of the advert simulator window and of the notice that
// stands in for an interstitial advert.
#include "engine/scene/AlphaGroup.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "engine/tween/Tween.h"
#include "platform/ADSimulator.h"
#include "platform/Screens.h"
#include "ui/Look.h"
#include "ui/Theme.h"

namespace td {

engine::Node& BuildADSimulator(engine::Node& parent) {
    const Style& style = Style::get();
    engine::Node& root = Look::Dialog(parent, "ADSimulator", {560, 520}, "");
    auto& sim = root.add<ADSimulator>();
    Look::KeyLabel(root, "title", {0, 170}, {480, 80}, "TXT_NO_74025", style.type.heading, SkinRole::text, true);
    Look::Box(root, "icon", {0, 40}, {120, 120}, engine::Color::white(), 0, "icon_video");
    engine::Text& timer = Look::Label(root, "m_timer", {0, -80}, {200, 90}, "5", style.type.title,
                                      SkinRole::accent, true);
    sim.m_timer = timer.node().handle();
    engine::NodeHandle h = root.handle();
    Look::Button(root, "btn_close", {220, 200}, {80, 80}, SkinRole::danger, "icon_close", "", [h] {
        if (engine::Node* n = h.get())
            if (auto* s = n->get<ADSimulator>()) s->OnClickClose();
    });
    return root;
}

// A small card in the bottom left corner, below the boards and their buttons
// and far from any score, above the dialog that opens after it (below the
// toasts); it takes no touches and removes itself after a moment: the game
// goes on.
engine::Node& BuildInterstitialNotice(engine::Node& parent) {
    constexpr engine::Vec2 kSize{300, 60};
    constexpr int kLayer = 150;
    engine::Node& root = parent.addChild("ADSimulator_interstitial");
    root.setPosition({-360 + 12 + kSize.x / 2, -640 + 4 + kSize.y / 2});
    root.setSize(kSize);
    root.setSortingOrder(kLayer);
    auto& group = root.add<engine::AlphaGroup>();
    group.setBlocksRaycasts(false);
    // Dark in every skin.
    Look::NoTouch(Look::Box(root, "bg", {0, 0}, kSize, engine::Color::black().withAlpha(0.85f), kSize.y / 2));
    Look::NoTouch(Look::Box(root, "icon", {-kSize.x / 2 + 34, 0}, {36, 36}, engine::Color::white(), 0, "icon_video"));
    Look::KeyLabel(root, "txt", {26, 0}, {kSize.x - 84, kSize.y - 6}, "TXT_NO_74026", Style::get().type.caption,
                   engine::Color::white(), true)
        .setWrap(false);
    engine::NodeHandle h = root.handle();
    auto s = engine::tween::sequence();
    s.appendInterval(1.2f);
    s.append(engine::tween::groupFadeTo(root, 0, 0.3f));
    s.appendCallback([h] {
        if (engine::Node* n = h.get()) n->destroy();
    });
    s.setTarget(root);
    return root;
}

}  // namespace td

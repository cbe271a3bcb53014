// Screen resource of the continue window.
#include <tuple>

#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "games/common/Finish.h"
#include "games/common/LostGames.h"
#include "games/common/Screens.h"
#include "ui/Look.h"
#include "ui/Theme.h"

namespace td {

// Finish reaches its parts only through the handles filled here and skips a part whose handle is
// empty: without m_progress, for instance, no countdown would run.
engine::Node& BuildFinish(engine::Node& parent) {
    const Style& style = Style::get();
    engine::Node& root = Look::Dialog(parent, "finish", {600, 820}, "TXT_NO_70008");
    auto& win = root.add<Finish>();
    Look::KeyLabel(root, "lb_number", {0, 250}, {500, 44}, "TXT_NO_70010", style.type.body,
                   SkinRole::textMuted, true);

    // Each game shows the number on its own view, built by the game (LostGames).
    for (auto [id, name, view] : {std::tuple{1, "m_g00101", &win.m_g00101}, std::tuple{2, "m_g00201", &win.m_g00201}}) {
        const LostGame* game = LostGames::Find(id);
        engine::Node* n = game && game->buildNumber ? game->buildNumber(root) : nullptr;
        // A game with no entry, or whose builder gives nothing, gets an empty node, so the handle
        // is still filled and Load can switch the two views.
        if (!n) n = &root.addChild(name);
        n->setName(name);
        n->setPosition({0, 120});
        // Game 1's view starts visible, matching Finish's initial m_gameID of 1; Load then shows
        // the view of the game that was lost.
        n->setActive(id == 1);
        *view = n->handle();
    }

    Look::Box(root, "progress_bg", {0, -40}, {460, 28}, SkinRole::switchOff, 14);
    engine::Node& bar = Look::Box(root, "m_progress", {0, -40}, {460, 28}, SkinRole::accent, 14);
    auto* fill = bar.get<engine::Image>();
    fill->setFillMethod(engine::FillMethod::Horizontal);
    // The countdown starts full: Finish::start runs this fill down to 0 over 10 s, and reaching 0
    // counts as declining.
    fill->setFillAmount(1);
    fill->setRaycastTarget(false);
    win.m_progress = bar.handle();

    engine::NodeHandle h = root.handle();
    const float bh = style.button.height + 8;
    win.m_btn_continue = Look::Button(root, "m_btn_continue", {0, -160}, {420, bh}, SkinRole::success,
                                      "icon_video", "TXT_NO_70006", Look::Call(h, &Finish::OnClickAds))
                             .handle();
    // Shares its place with m_btn_continue, since Layout activates just one of the two.
    engine::Node& coins = Look::Button(root, "m_btn_coins", {0, -160}, {420, bh}, SkinRole::accent,
                                       "icon_diamond", "", Look::Call(h, &Finish::OnClickCoin));
    // This text is fixed, while OnClickCoin charges Constant::CONSATNT_RELIFE, so a new price has
    // to be entered in both places.
    Look::Label(coins, "txt", {30, 0}, {240, bh}, "100", style.type.button, SkinRole::textOnAccent, true);
    if (engine::Node* icon = coins.find("icon")) icon->setPosition({-80, 0});
    win.m_btn_coins = coins.handle();
    win.m_btn_no = Look::Button(root, "m_btn_no", {0, -300}, {300, 80}, SkinRole::textMuted, "",
                                "TXT_NO_70009", Look::Call(h, &Finish::OnClickAgain))
                       .handle();
    return root;
}

}  // namespace td

// Screen resource of the continue window.
#include "Utils/Theme.h"
#include "engine/res/Prefabs.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "games/game1/G00101.h"
#include "shell/Finish.h"
#include "shell/Look.h"

namespace td {
namespace {

// Builds the widgets for both games and both offers at once and stores their handles in the Finish
// component. Finish::Layout and Finish::Load later pick what is seen, and they skip a handle that
// was left unset here.
engine::Node& buildFinish(engine::Node& parent) {
    const Style& style = Style::get();
    engine::Node& root = parent.addChild("finish");
    root.setSize({600, 820});
    auto& win = root.add<Finish>();
    Look::Panel(root, "bg", {600, 820}, "TXT_NO_70008");
    Look::KeyLabel(root, "lb_number", {0, 250}, {500, 44}, "TXT_NO_70010", style.type.body,
                   SkinRole::textMuted, true);

    // Without this resource m_g00101 stays unset and the window opens without the block.
    if (engine::Node* block = engine::Prefabs::instantiate("Prefabs/G00101", root)) {
        block->setName("m_g00101");
        block->setPosition({0, 120});
        block->setScale(1.3f);
        if (auto* view = block->get<G00101>())
            if (engine::Node* img = view->img_block.get()) img->graphic()->setRaycastTarget(false);
        win.m_g00101 = block->handle();
    }
    // Game 2 shows its own tile here when its view exists.
    engine::Node* g2 = engine::Prefabs::has("Prefabs/G00201") ? engine::Prefabs::instantiate("Prefabs/G00201", root)
                                                               : &root.addChild("m_g00201");
    g2->setName("m_g00201");
    g2->setPosition({0, 120});
    // Hidden until Finish::Load is called for game 2.
    g2->setActive(false);
    win.m_g00201 = g2->handle();

    Look::Box(root, "progress_bg", {0, -40}, {460, 28}, SkinRole::switchOff, 14);
    engine::Node& bar = Look::Box(root, "m_progress", {0, -40}, {460, 28}, SkinRole::accent, 14);
    auto* fill = bar.get<engine::Image>();
    fill->setFillMethod(engine::FillMethod::Horizontal);
    // The bar starts full; Finish::start drains it to 0 in 10 seconds and then acts as if m_btn_no
    // had been pressed.
    fill->setFillAmount(1);
    fill->setRaycastTarget(false);
    win.m_progress = bar.handle();

    engine::NodeHandle h = root.handle();
    const float bh = style.button.height + 8;
    // Shares its place with m_btn_coins below: Finish::Layout shows this one when a reward video
    // is loaded and the other when none is.
    win.m_btn_continue = Look::Button(root, "m_btn_continue", {0, -160}, {420, bh}, SkinRole::success,
                                      "icon_video", "TXT_NO_70006", Look::Call(h, &Finish::OnClickAds))
                             .handle();
    engine::Node& coins = Look::Button(root, "m_btn_coins", {0, -160}, {420, bh}, SkinRole::accent,
                                       "icon_diamond", "", Look::Call(h, &Finish::OnClickCoin));
    // This price is fixed text, while Finish::OnClickCoin charges Constant::CONSATNT_RELIFE;
    // change both together.
    Look::Label(coins, "txt", {30, 0}, {240, bh}, "100", style.type.button, SkinRole::textOnAccent, true);
    if (engine::Node* icon = coins.find("icon")) icon->setPosition({-80, 0});
    win.m_btn_coins = coins.handle();
    // Finish::Layout sets this button's scale to 0 and Finish::start grows it back after a 2
    // second wait, so the player sees the offer first.
    win.m_btn_no = Look::Button(root, "m_btn_no", {0, -300}, {300, 80}, SkinRole::textMuted, "",
                                "TXT_NO_70009", Look::Call(h, &Finish::OnClickAgain))
                       .handle();
    return root;
}

const engine::PrefabRegistration reg(Finish::kPrefab, buildFinish);

}  // namespace
}  // namespace td

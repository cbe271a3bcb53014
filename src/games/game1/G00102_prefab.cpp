// Screen resource of the game-1 result dialog.
#include "Utils/Theme.h"
#include "engine/res/Prefabs.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "games/game1/G00102.h"
#include "shell/Look.h"

namespace td {
namespace {

engine::Node& buildResult(engine::Node& parent) {
    const Style& style = Style::get();
    engine::Node& root = parent.addChild("G00102");
    root.setSize({620, 860});
    auto& dialog = root.add<G00102>();
    Look::Panel(root, "bg", {620, 860}, "TXT_NO_70007");
    const Ink muted(SkinRole::textMuted);
    const Ink ink(SkinRole::text);
    Look::KeyLabel(root, "lb_score", {0, 250}, {500, 44}, "TXT_NO_70001", style.type.body, muted, true);
    engine::Text& score = Look::Label(root, "m_txt_score_value", {0, 185}, {500, 90}, "0", style.type.title + 12, ink, true);
    Look::KeyLabel(root, "lb_record", {0, 110}, {500, 40}, "TXT_NO_70002", style.type.caption, muted, true);
    engine::Text& record = Look::Label(root, "m_txt_record_value", {0, 65}, {500, 60}, "0", style.type.heading,
                                       SkinRole::gold, true);
    dialog.m_txt_score_value = score.node().handle();
    dialog.m_txt_record_value = record.node().handle();

    engine::NodeHandle h = root.handle();
    const float bh = style.button.height;
    engine::Node& gem = Look::Button(root, "btn_diamond", {-140, -60}, {250, bh}, SkinRole::accent,
                                     "icon_diamond", "", Look::Call(h, &G00102::OnClickDiamond));
    engine::Text& need = Look::Label(gem, "m_txt_needGEM", {30, 0}, {150, bh}, "100", style.type.button,
                                     SkinRole::textOnAccent, true);
    need.setWrap(false);
    if (engine::Node* icon = gem.find("icon")) icon->setPosition({-70, 0});
    dialog.m_txt_needGEM = need.node().handle();
    Look::Button(root, "btn_ads", {140, -60}, {250, bh}, SkinRole::success, "icon_video", "TXT_NO_70006",
                 Look::Call(h, &G00102::OnClickAds), style.type.caption + 2);
    Look::Button(root, "btn_again", {0, -190}, {520, bh}, SkinRole::secondary, "icon_restart", "TXT_NO_70012",
                 Look::Call(h, &G00102::OnClickAgain));
    Look::Button(root, "btn_home", {-130, -320}, {250, bh}, SkinRole::textMuted, "icon_home", "TXT_NO_70004",
                 Look::Call(h, &G00102::OnClickHome));
    Look::Button(root, "btn_share", {130, -320}, {250, bh}, SkinRole::gold, "icon_social", "TXT_NO_70011",
                 Look::Call(h, &G00102::OnClickShare));
    return root;
}

const engine::PrefabRegistration reg(G00102::kPrefab, buildResult);

}  // namespace
}  // namespace td

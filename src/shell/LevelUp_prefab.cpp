// Screen resource of the level-up dialog: a star on a pulsing halo, the new
// level, the diamonds it pays and OK.
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "shell/LevelUp.h"
#include "shell/Screens.h"
#include "ui/Look.h"
#include "ui/Theme.h"

namespace td {

using engine::Node;

Node& BuildLevelUp(Node& parent) {
    const Style& style = Style::get();
    Node& root = Look::Dialog(parent, "LevelUp", {560, 680}, "TXT_NO_71009");
    auto& dialog = root.add<LevelUp>();

    // The halo grows to 1.2 times its size: it stays clear of the title.
    Node& halo = Look::Box(root, "m_img_cirlce", {0, 100}, {260, 260}, SkinRole::gold, 0, "glow");
    Look::NoTouch(halo);
    Node& star = Look::Box(root, "img_star", {0, 100}, {190, 190}, engine::Color::white(), 0, "star");
    Look::NoTouch(star);
    engine::Text& lv = Look::Label(root, "m_txt_lv_value", {0, -70}, {480, 70}, "", style.type.title, SkinRole::text, true);
    lv.setWrap(false);
    lv.setFit(style.type.heading);

    Node& reward = Look::Box(root, "reward", {0, -160}, {260, 76}, SkinRole::cell, 38);
    Look::NoTouch(reward);
    Node& gem = Look::Box(reward, "icon", {-62, 0}, {56, 56}, engine::Color::white(), 0, "icon_diamond");
    Look::NoTouch(gem);
    engine::Text& awards = Look::Label(reward, "m_txt_awards", {34, 0}, {140, 60}, "+0", style.type.heading,
                                       SkinRole::gold, true);
    awards.setAlignment(engine::TextAlign::MiddleLeft);
    awards.setWrap(false);

    Look::Button(root, "m_btn_ok", {0, -262}, {320, style.button.height}, SkinRole::accent, "icon_check", "TXT_NO_70013",
                 Look::Call(root.handle(), &LevelUp::OnClickOK));

    dialog.m_img_cirlce = halo.handle();
    dialog.m_txt_lv_value = lv.node().handle();
    dialog.m_txt_awards = awards.node().handle();
    return root;
}

}  // namespace td

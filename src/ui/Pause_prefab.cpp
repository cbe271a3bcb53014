// Screen resource of the pause window.
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "ui/Look.h"
#include "ui/Pause.h"
#include "ui/Screens.h"
#include "ui/Theme.h"

namespace td {

// Lays out the pause window: a score caption and value, and three buttons stacked 120 apart at
// -20, -140 and -260. The Pause script goes on the root and gets the handles it later uses to
// change the texts. Look::Call looks for Pause on the node behind h, so script and handle must
// both belong to root.
engine::Node& BuildPause(engine::Node& parent) {
    const Style& style = Style::get();
    engine::Node& root = Look::Dialog(parent, "pause", {580, 720}, "TXT_NO_70003");
    auto& p = root.add<Pause>();
    // Look::Dialog puts its panel in "bg" with the title inside, hence the path; if either is
    // renamed there, this handle is left empty.
    p.m_lb_title = root.find("bg/title") ? root.find("bg/title")->handle() : engine::NodeHandle();
    p.m_lb_score = Look::KeyLabel(root, "m_lb_score", {0, 190}, {480, 44}, "TXT_NO_70001", style.type.body,
                                  SkinRole::textMuted, true)
                       .node()
                       .handle();
    // A plain Label, so no LanguageComponent ties this number to a key.
    p.m_lb_score_value = Look::Label(root, "m_lb_score_value", {0, 120}, {480, 90}, "0", style.type.title,
                                     SkinRole::text, true)
                             .node()
                             .handle();
    engine::NodeHandle h = root.handle();
    const float bh = style.button.height;
    p.m_btn_continue = Look::Button(root, "m_btn_continue", {0, -20}, {420, bh}, SkinRole::accent,
                                    "icon_continue", "TXT_NO_70006", Look::Call(h, &Pause::OnClickContinue))
                           .handle();
    p.m_btn_refresh = Look::Button(root, "m_btn_refresh", {0, -140}, {420, bh}, SkinRole::secondary,
                                   "icon_restart", "TXT_NO_70005", Look::Call(h, &Pause::OnClickRefresh))
                          .handle();
    p.m_btn_home = Look::Button(root, "m_btn_home", {0, -260}, {420, bh}, SkinRole::textMuted, "icon_home",
                                "TXT_NO_70004", Look::Call(h, &Pause::OnClickHome))
                       .handle();
    return root;
}

}  // namespace td

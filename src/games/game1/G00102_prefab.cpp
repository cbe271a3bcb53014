// Screen resource of the game-1 result dialog.
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "games/common/ResultLayout.h"
#include "games/game1/G00102.h"
#include "games/game1/Screens.h"
#include "ui/Look.h"
#include "ui/Theme.h"

namespace td {

// Lays the buttons out in three rows 130 apart, at y -60, -190 and -320: the two ways to continue,
// then the wide restart button, then home and share. The handles stored on the dialog are what its
// code later writes through, so a label that is replaced here needs its handle set again.
engine::Node& BuildG00102(engine::Node& parent) {
    const Style& style = Style::get();
    engine::Node& root = Look::Dialog(parent, "G00102", {620, 860}, ResultLayout::kTitleKey);
    auto& dialog = root.add<G00102>();
    ResultLayout::Scores(root, {620, 860}, dialog.m_txt_score_value, dialog.m_txt_record_value);

    // The button callbacks are given this handle and not a pointer to the dialog.
    engine::NodeHandle h = root.handle();
    const float bh = style.button.height;
    engine::Node& gem = Look::Button(root, "btn_diamond", {-140, -60}, {250, bh}, SkinRole::accent,
                                     "icon_diamond", "", Look::Call(h, &G00102::OnClickDiamond));
    // The 100 is a placeholder until start() writes the real price.
    engine::Text& need = Look::Label(gem, "m_txt_needGEM", {30, 0}, {150, bh}, "100", style.type.button,
                                     SkinRole::textOnAccent, true);
    need.setWrap(false);
    // The icon moves left to make room for the price, whose box runs from -45 to 105.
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

}  // namespace td

// Screen resource of the game-2 result dialog.
#include "engine/scene/Node.h"
#include "games/common/ResultLayout.h"
#include "games/game2/G00203.h"
#include "games/game2/Screens.h"
#include "ui/Look.h"
#include "ui/Theme.h"

namespace td {

// Builds the dialog from the top down: scores first, then three rows of buttons. The home and
// share handlers are not declared in G00203 but come from its base, ResultDialog.
engine::Node& BuildG00203(engine::Node& parent) {
    const Style& style = Style::get();
    const engine::Vec2 size{620, 860};
    engine::Node& root = Look::Dialog(parent, "G00203", size, ResultLayout::kTitleKey);
    // Added before the rows are laid out, because the score and button nodes go into its fields.
    auto& dialog = root.add<G00203>();
    ResultLayout::Scores(root, size, dialog.m_txt_score_value, dialog.m_txt_record_value);

    const engine::NodeHandle h = root.handle();
    const float bh = style.button.height;
    // Rows sit 130 apart, at -60, -190 and -320, so a button height above 130 would make them
    // overlap.
    Look::Button(root, "btn_ads", {0, -60}, {520, bh}, SkinRole::success, "icon_video", "TXT_NO_70006",
                 Look::Call(h, &G00203::OnClickAds));
    dialog.m_btn_again = Look::Button(root, "m_btn_again", {0, -190}, {520, bh}, SkinRole::secondary, "icon_restart",
                                      "TXT_NO_70012", Look::Call(h, &G00203::OnClickAgain))
                             .handle();
    // Half-width pair: this one spans -255 to -5 and share 5 to 255, leaving 10 between them.
    dialog.m_btn_main = Look::Button(root, "m_btn_main", {-130, -320}, {250, bh}, SkinRole::textMuted, "icon_home",
                                     "TXT_NO_70004", Look::Call(h, &G00203::OnClickHome))
                            .handle();
    Look::Button(root, "btn_share", {130, -320}, {250, bh}, SkinRole::gold, "icon_social", "TXT_NO_70011",
                 Look::Call(h, &G00203::OnClickShare));
    return root;
}

}  // namespace td

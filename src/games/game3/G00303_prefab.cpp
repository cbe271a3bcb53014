// Screen resource of the game-3 victory dialog: three stars, the level, the
// award panel, and next, video and home.
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "games/game3/G00303.h"
#include "games/game3/Screens.h"
#include "ui/Look.h"
#include "ui/Theme.h"

namespace td {

using engine::Node;

// Builds the dialog and hands it the handles it uses later. Nodes without a handle (lb_level,
// panel_award, btn_home) are found by name in G00303, so renaming one here silently stops its
// updates there.
Node& BuildG00303(Node& parent) {
    const Style& style = Style::get();
    Node& root = Look::Dialog(parent, "G00303", {620, 860}, "TXT_NO_73003");
    auto& dialog = root.add<G00303>();

    // The middle star is larger (124 against 96) and sits 22 higher than its neighbours.
    const float starX[3] = {-110, 0, 110};
    const float starY[3] = {218, 240, 218};
    const float starSize[3] = {96, 124, 96};
    for (int i = 0; i < 3; ++i)
        Look::NoTouch(Look::Box(root, "img_star_" + std::to_string(i + 1), {starX[i], starY[i]}, {starSize[i], starSize[i]},
                          engine::Color::white(), 0, "star"));

    Look::KeyLabel(root, "lb_level", {0, 138}, {480, 40}, "TXT_NO_10007", style.type.body, SkinRole::textMuted, true);
    engine::Text& level = Look::Label(root, "m_txt_level", {0, 82}, {480, 76}, "1", style.type.title, SkinRole::text, true);
    // The "1" is a placeholder: Load writes the level here, LoadDaily the date.
    dialog.m_txt_level = level.node().handle();

    Node& award = Look::Box(root, "panel_award", {0, -10}, {320, 84}, SkinRole::background, style.radius.button);
    Look::NoTouch(award);
    Look::NoTouch(Look::Box(award, "icon_diamond", {-70, 0}, {60, 60}, engine::Color::white(), 0, "icon_diamond"));
    engine::Text& coin = Look::Label(award, "m_txt_coin", {40, 0}, {160, 70}, "+ 0", style.type.heading, SkinRole::gold, true);
    // Keeps the sign and a long amount on one line.
    coin.setWrap(false);
    dialog.m_txt_coin = coin.node().handle();

    // The buttons call through the root's handle, not through a pointer to the dialog.
    engine::NodeHandle h = root.handle();
    const float bh = style.button.height;
    dialog.m_btn_next = Look::Button(root, "btn_next", {0, -130}, {460, bh}, SkinRole::accent, "icon_continue",
                                     "TXT_NO_73004", Look::Call(h, &G00303::OnClickNext))
                            .handle();
    dialog.m_btn_again = Look::Button(root, "btn_again", {0, -245}, {460, bh}, SkinRole::success, "icon_video",
                                      "TXT_NO_73005", Look::Call(h, &G00303::OnClickAgain))
                             .handle();
    // The three buttons are 115 apart, at -130, -245 and -360. For a daily puzzle home moves up
    // from -360 to -245, so no gap is left where the video button was.
    Look::Button(root, "btn_home", {0, -360}, {460, bh}, SkinRole::textMuted, "icon_home", "TXT_NO_70004",
                 Look::Call(h, &G00303::OnClickHome));
    return root;
}

}  // namespace td

// Screen resource of the prop advert prompt.
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "games/game1/G00106.h"
#include "games/game1/Screens.h"
#include "ui/Look.h"
#include "ui/Theme.h"

namespace td {

engine::Node& BuildG00106(engine::Node& parent) {
    const Style& style = Style::get();
    engine::Node& root = Look::Dialog(parent, "G00106", {560, 500}, "");
    // The component sits on the dialog's root, so the node it hands to the dialog manager is the
    // whole prompt, and the button callbacks are built from that same root's handle.
    root.add<G00106>();
    Look::Box(root, "img_bomb", {0, 120}, {150, 150}, engine::Color::white(), 0, "icon_bomb");
    Look::KeyLabel(root, "txt_tips", {0, -10}, {480, 100}, "TXT_NO_70017", style.type.body, SkinRole::text, true);
    engine::NodeHandle h = root.handle();
    // With centres at 120 and -120 and a width of 220, the two buttons leave 20 between them and
    // 50 to each side edge.
    Look::Button(root, "btn_ads", {120, -160}, {220, style.button.height}, SkinRole::accent, "icon_video",
                 "TXT_NO_70015", Look::Call(h, &G00106::OnClickADS));
    Look::Button(root, "btn_close", {-120, -160}, {220, style.button.height}, SkinRole::secondary, "",
                 "TXT_NO_70018", Look::Call(h, &G00106::OnClickClose));
    return root;
}

}  // namespace td

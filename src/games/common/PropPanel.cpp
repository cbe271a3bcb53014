/*
 * Builds the row of three prop buttons, each with an icon, a hidden highlight and a tag for its
 * price. A tap only passes the prop's id, 1 to 3, to the caller's function; nothing is charged
 * here.
 */
#include "games/common/PropPanel.h"

#include <string>

#include "GameManager/Constant.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "ui/Look.h"
#include "ui/Theme.h"

namespace td {

engine::Node& PropPanel::Build(engine::Node& root, engine::Vec2 pos, const std::function<void(int)>& onProp) {
    const Style& style = Style::get();
    engine::Node& panel = root.addChild("img_pros");
    panel.setPosition(pos);
    panel.setSize({660, 150});
    const char* icons[3] = {"icon_bomb", "icon_hammer", "icon_star_prop"};
    for (int id = 1; id <= 3; ++id) {
        // Ids 1, 2 and 3 land at x = -210, 0 and 210, leaving 30 between buttons 180 wide. onProp
        // is captured by copy because the reference may not outlive this call.
        engine::Node& item = Look::Button(panel, "item" + std::to_string(id), {(id - 2) * 210.0f, 0}, {180, 136},
                                          SkinRole::surface, "", "", [onProp, id] { onProp(id); });
        // Reaches 6 past the button on every side, hence the radius larger by 6; as first child it
        // lies behind the icon and price.
        engine::Node& hl = Look::Box(item, "img01", {0, 0}, {192, 148}, Ink(SkinRole::accent, 0.35f),
                                     style.radius.button + 6);
        Look::NoTouch(hl);
        hl.setSiblingIndex(0);
        hl.setActive(false);
        // The icons are drawn in their own colours: a tint would muddy them.
        engine::Node& icon = Look::Box(item, "icon", {0, 18}, {84, 84}, engine::Color::white(), 0, icons[id - 1]);
        Look::NoTouch(icon);
        const int price = Constant::COMMON_CONFIG_PROP[id - 1];
        // A free prop has a centred video icon and no label; otherwise the diamond moves left to
        // make room for the number.
        const float tagX = price == 0 ? 0 : -36;
        engine::Node& tag = Look::Box(item, "price_icon", {tagX, -44}, {36, 36}, engine::Color::white(), 0,
                                      price == 0 ? "icon_video" : "icon_diamond");
        Look::NoTouch(tag);
        if (price > 0) {
            engine::Text& label = Look::Label(item, "txt_price", {22, -44}, {76, 40}, std::to_string(price),
                                              style.type.caption, SkinRole::text, true);
            label.setAlignment(engine::TextAlign::MiddleLeft);
            label.setWrap(false);
        }
    }
    return panel;
}

}  // namespace td

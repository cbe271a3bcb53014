// Screen resource of a checkpoint button: a rounded tile with the number, a
// small lock in its corner while it is locked and a check mark once solved.
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "games/game3/G00300.h"
#include "games/game3/Screens.h"
#include "ui/Look.h"
#include "ui/Theme.h"

namespace td {

namespace {

using engine::Node;

constexpr float kSize = 128;

}  // namespace

Node& BuildG00300(Node& parent) {
    const Style& style = Style::get();
    Node& root = parent.addChild("G00300");
    root.setSize({kSize, kSize});
    auto& button = root.add<G00300>();
    button.m_colors = {Ink(SkinRole::secondary), Ink(SkinRole::switchOff), Ink(SkinRole::accent)};
    Node& tile = Look::Button(root, "m_image", {0, 0}, {kSize, kSize}, SkinRole::secondary, "", "",
                              Look::Call(root.handle(), &G00300::OnClick));
    button.m_image = tile.handle();
    engine::Text& number = Look::Label(tile, "m_text", {0, 4}, {kSize - 12, 70}, "1", style.type.title,
                                       SkinRole::textOnAccent, true);
    number.setWrap(false);
    button.m_text = number.node().handle();
    Node& lock = Look::Box(tile, "img_lock", {38, -38}, {44, 44}, engine::Color::white(), 0, "icon_lock");
    lock.graphic()->setRaycastTarget(false);
    lock.setActive(false);
    button.img_lock = lock.handle();
    Node& done = Look::Box(tile, "img_done", {40, -40}, {40, 40}, SkinRole::success, 20);
    Look::NoTouch(done);
    Look::NoTouch(Look::Box(done, "icon", {0, 0}, {28, 28}, SkinRole::textOnAccent, 0, "icon_check"));
    done.setActive(false);
    button.img_done = done.handle();
    return root;
}

}  // namespace td

// Screen resources of the skins page ("Prefabs/skin": one card per skin and
// the free-diamonds offer) and of the unlock dialog ("Prefabs/skinBuy").
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "meta/PageLook.h"
#include "meta/Screens.h"
#include "meta/Skin.h"
#include "meta/SkinUnLock.h"
#include "ui/Look.h"
#include "ui/Theme.h"

namespace td {

namespace {

using engine::Node;
using engine::Vec2;

// Indexed by skin id minus one: skin 1 uses entry 0 and skin 2 uses entry 1. BuildSkin builds ids
// 1 and 2, which keeps that lookup inside the array, so a further id needs an entry here first.
const char* const kPreviews[2] = {"skin_preview_1", "skin_preview_2"};

Node& buildEntry(Node& root, int id, Vec2 pos) {
    const Style& style = Style::get();
    const Vec2 size{316, 640};
    // Same size as the card but 5 units lower, so it shows as a strip along the bottom edge. It
    // hangs from root, not from the card, so moving or hiding the card alone leaves it in place.
    Look::NoTouch(Look::Box(root, "shadow_" + std::to_string(id), {pos.x, pos.y - 5}, size, SkinRole::panelBorder,
                  style.radius.panel));
    // The click handler outlives this call, so it keeps a handle and looks the page up at each
    // click; once the page is gone, a click does nothing.
    engine::NodeHandle page = root.handle();
    Node& entry = Look::Button(root, "skin_" + std::to_string(id), pos, size, SkinRole::surface, "", "", [page, id] {
        if (Node* n = page.get())
            if (auto* skin = n->get<Skin>()) skin->OnClickSkin(id);
    });
    Look::NoTouch(Look::Box(entry, "img_preview", {0, 70}, {228, 380}, engine::Color::white(), 0, kPreviews[id - 1]));
    Look::KeyLabel(entry, "txt_name", {0, -170}, {280, 56}, Skin::NameKey(id), style.type.heading, SkinRole::text, true)
        .setWrap(false);
    Look::KeyLabel(entry, "txt_status", {0, -230}, {280, 44}, "TXT_NO_74012", style.type.caption, SkinRole::textMuted, true)
        .setWrap(false);
    // Built empty and switched off: the card has no trial line until its text is set and its node
    // activated.
    engine::Text& trial = Look::Label(entry, "txt_trial", {0, -276}, {300, 40}, "", style.type.caption, SkinRole::accent, true);
    trial.setWrap(false);
    trial.node().setActive(false);
    Look::NoTouch(Look::Box(entry, "img_status", {118, 278}, {64, 64}, engine::Color::white(), 0, "skin_state_owned"));
    return entry;
}

}  // namespace

Node& BuildSkin(Node& parent) {
    Node& root = PageLook::Page(parent, "skin", "TXT_NO_74003");
    auto& page = root.add<Skin>();
    page.m_video = PageLook::VideoOffer(root, {0, 440}, root.handle()).handle();
    page.m_sprites = {"skin_state_owned", "skin_state_used", "icon_lock"};
    // Centres at -170 and 170 with a width of 316 cover -328 to -12 and 12 to 328, leaving a gap
    // of 24. The push order puts skin id at m_items[id - 1].
    for (int id = 1; id <= 2; ++id) page.m_items.push_back(buildEntry(root, id, {id == 1 ? -170.0f : 170.0f, 20}).handle());
    return root;
}

Node& BuildSkinUnLock(Node& parent) {
    const Style& style = Style::get();
    const Vec2 size{580, 720};
    Node& root = Look::Dialog(parent, "skinBuy", size, "TXT_NO_74016");
    auto& dialog = root.add<SkinUnLock>();
    dialog.m_skins = {kPreviews[0], kPreviews[1]};
    // 192 by 320 keeps the 3:5 shape of the cards' 228 by 380 preview, so a sprite has the same
    // proportions in both places.
    Node& icon = Look::Box(root, "m_skinIcon", {0, 88}, {192, 320}, engine::Color::white(), 0, kPreviews[1]);
    Look::NoTouch(icon);
    dialog.m_skinIcon = icon.handle();
    Look::NoTouch(Look::Box(root, "img_diamond", {-46, -122}, {60, 60}, engine::Color::white(), 0, "icon_diamond"));
    engine::Text& price = Look::Label(root, "m_skinPrice", {40, -122}, {130, 64}, "100", style.type.heading, SkinRole::text, true);
    // Left alignment keeps the first digit beside the diamond however long the price is.
    price.setAlignment(engine::TextAlign::MiddleLeft);
    price.setWrap(false);
    dialog.m_skinPrice = price.node().handle();
    engine::NodeHandle h = root.handle();
    Look::Button(root, "btn_buy", {-136, -238}, {248, 100}, SkinRole::accent, "icon_diamond", "TXT_NO_74017",
                 Look::Call(h, &SkinUnLock::OnClickBuy));
    Look::Button(root, "btn_video", {136, -238}, {248, 100}, SkinRole::success, "icon_video", "TXT_NO_74018",
                 Look::Call(h, &SkinUnLock::OnClickVedio), style.type.caption + 2);
    PageLook::CloseButton(root, size, Look::Call(h, &SkinUnLock::OnClickClose));
    return root;
}

}  // namespace td

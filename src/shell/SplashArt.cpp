/*
 * Assembles the splash picture from boxes and labels coloured by skin role. Each function adds one
 * piece under the given parent and returns its top node, which callers can keep a handle to for
 * fading.
 */
#include "shell/SplashArt.h"

#include "engine/scene/AlphaGroup.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "ui/Look.h"
#include "ui/Theme.h"

namespace td {

using engine::Node;

Node& SplashArt::Background(Node& parent) {
    Node& bg = Look::Box(parent, "bg", {0, 0}, engine::Scene::kDesignSize, SkinRole::background);
    Node& glow = Look::Box(bg, "glow", {0, 120}, {900, 900}, Ink(SkinRole::accent, 0.16f), 0, "glow");
    // Leaves touches to the background box beneath.
    Look::NoTouch(glow);
    return bg;
}

// Has no alpha group, so Splash fades it through its own picture colour.
Node& SplashArt::Emblem(Node& parent) {
    Node& logo = Look::Box(parent, "m_logo", {0, 150}, {264, 278}, engine::Color::white(), 0, "logo_mark");
    Look::NoTouch(logo);
    return logo;
}

Node& SplashArt::Title(Node& parent) {
    const Style& style = Style::get();
    Node& title = parent.addChild("m_logo2");
    title.setPosition({0, -90});
    title.setSize({640, 200});
    // Lets the name and the tagline fade together as one; Splash checks for this group when
    // choosing how to fade.
    title.add<engine::AlphaGroup>();
    engine::Text& name = Look::KeyLabel(title, "txt_title", {0, 30}, {640, 100}, "TXT_NO_10001", 76, SkinRole::text, true);
    name.setWrap(false);
    Look::KeyLabel(title, "txt_tagline", {0, -50}, {600, 50}, "TXT_NO_71011", style.type.body, SkinRole::textMuted);
    return title;
}

}  // namespace td

/*
 * Builds widgets in layers: Box and Label create a node, place it and colour it through Apply, and
 * the larger widgets are put together from those. Colour travels as an Ink; Apply sets it at once
 * and, for a skin role, also passes the node to SkinComponent::Tint. Texts go through Label, which
 * fits them to their box and applies the language's font. The current skin is read through GM, so
 * GM must be usable before a themed widget is built.
 */
#include "ui/Look.h"

#include "GameManager/GM.h"
#include "Utils/Language.h"
#include "Utils/LanguageComponent.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "ui/SkinComponent.h"

namespace td {

engine::Color Look::ToColor(const Rgba& c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

const SkinColors& Look::Skin() { return Palette::get().skin(GM::GetInstance().SkinID()); }

// The colour is resolved in the skin of this moment and the role is kept beside it for Apply to
// hand on; a replaces the role's own alpha.
Ink::Ink(SkinRole r, float a) : color(Look::ToColor(Look::Skin()[r])), themed(true), role(r) { color.a = a; }

void Look::NoTouch(engine::Node& n) {
    if (auto* g = n.graphic()) g->setRaycastTarget(false);
}

void Look::NoTouchTree(engine::Node& n) {
    NoTouch(n);
    for (const auto& c : n.children()) NoTouchTree(*c);
}

void Look::Apply(engine::Graphic& g, const Ink& ink) {
    g.setColor(ink.color);
    if (ink.themed) SkinComponent::Tint(g.node(), ink.role, dynamic_cast<engine::Text*>(&g) != nullptr);
}

engine::Node& Look::Box(engine::Node& parent, std::string name, engine::Vec2 pos, engine::Vec2 size,
                        Ink color, float radius, std::string sprite) {
    engine::Node& n = parent.addChild(std::move(name));
    n.setPosition(pos);
    n.setSize(size);
    auto& img = n.add<engine::Image>();
    Apply(img, color);
    img.setCornerRadius(radius);
    if (!sprite.empty()) img.setSprite(std::move(sprite));
    return n;
}

engine::Text& Look::Label(engine::Node& parent, std::string name, engine::Vec2 pos, engine::Vec2 size,
                          std::string text, int fontSize, Ink color, bool bold) {
    engine::Node& n = parent.addChild(std::move(name));
    n.setPosition(pos);
    n.setSize(size);
    auto& t = n.add<engine::Text>(std::move(text), fontSize);
    Apply(t, color);
    t.setBold(bold);
    // The smaller of the two, so a label asked for below the theme's minimum is not given a lower
    // bound above its own size: with a minimum of 18, size 14 gives 14 and size 30 gives 18.
    t.setFit(std::min(Style::get().type.minimum, fontSize));
    Language::GetInstance().ApplyFont(t);
    return t;
}

engine::Text& Look::KeyLabel(engine::Node& parent, std::string name, engine::Vec2 pos, engine::Vec2 size,
                             std::string key, int fontSize, Ink color, bool bold) {
    engine::Text& t = Label(parent, std::move(name), pos, size, Language::GetInstance().GetText(key), fontSize, color, bold);
    auto& lc = t.node().add<LanguageComponent>();
    // Moved only now: GetText above still needs the key.
    lc.m_id = std::move(key);
    return t;
}

engine::Node& Look::Button(engine::Node& parent, std::string name, engine::Vec2 pos, engine::Vec2 size,
                           Ink color, std::string icon, std::string captionKey,
                           std::function<void()> onClick, int fontSize) {
    const Style& style = Style::get();
    engine::Node& n = Box(parent, std::move(name), pos, size, color, style.radius.button);
    auto& b = n.add<engine::Button>();
    if (onClick) b.onClick.add(std::move(onClick));
    const Ink ink(SkinRole::textOnAccent);
    // The icon leaves at least 8 free above and below. For a button 230 wide with a 64 icon and a
    // caption, x is -115 + 20 + 32 = -63, the caption starts at -31, and its box up to 99 is 130
    // wide, centred at 34. Without an icon the caption starts at -95.
    float iconSize = std::min(style.button.iconSize * 0.7f, size.y - 16);
    float textLeft = -size.x / 2 + 20;
    if (!icon.empty()) {
        float x = captionKey.empty() ? 0 : -size.x / 2 + 20 + iconSize / 2;
        engine::Node& ic = Box(n, "icon", {x, 0}, {iconSize, iconSize}, ink, 0, std::move(icon));
        ic.graphic()->setRaycastTarget(false);
        textLeft = x + iconSize / 2;
    }
    if (!captionKey.empty()) {
        float right = size.x / 2 - 16;
        float w = right - textLeft;
        KeyLabel(n, "txt", {textLeft + w / 2, 0}, {w, size.y}, std::move(captionKey),
                 fontSize > 0 ? fontSize : style.type.button, ink, true)
            .setWrap(false);
    }
    return n;
}

engine::Text& Look::Notice(engine::Node& parent, std::string name, engine::Vec2 pos, engine::Vec2 size,
                           std::string label, std::string key) {
    const Style& style = Style::get();
    engine::Node& strip = Box(parent, std::move(name), pos, size, engine::Color::black().withAlpha(0.95f),
                              std::min(size.y / 2, style.radius.panel));
    NoTouch(strip);
    const engine::Vec2 box = size - kNoticePadding * 2;
    // Without a key there is no LanguageComponent, so text the caller sets later is not tied to a
    // key.
    if (key.empty()) return Label(strip, std::move(label), {0, 0}, box, "", style.type.body, engine::Color::white(), true);
    return KeyLabel(strip, std::move(label), {0, 0}, box, std::move(key), style.type.body, engine::Color::white(), true);
}

engine::Node& Look::Panel(engine::Node& parent, std::string name, engine::Vec2 size, std::string titleKey) {
    const Style& style = Style::get();
    // The border is this larger box showing 4 units on each side of the inner panel; its radius
    // grows by the same 4, so the corners run parallel.
    engine::Node& shadow = Box(parent, std::move(name), {0, 0}, {size.x + 8, size.y + 8}, SkinRole::panelBorder,
                               style.radius.panel + 4);
    Box(shadow, "panel", {0, 0}, size, SkinRole::panel, style.radius.panel);
    if (!titleKey.empty()) {
        // Puts the title's top edge 8 below the panel's top, whatever the title's height.
        KeyLabel(shadow, "title", {0, size.y / 2 - style.panel.titleHeight / 2 - 8},
                 {size.x - 2 * style.panel.padding, style.panel.titleHeight}, std::move(titleKey), style.type.heading,
                 SkinRole::text, true);
    }
    return shadow;
}

engine::Node& Look::Dialog(engine::Node& parent, std::string name, engine::Vec2 size, std::string titleKey) {
    engine::Node& root = parent.addChild(std::move(name));
    root.setSize(size);
    Panel(root, "bg", size, std::move(titleKey));
    return root;
}

}  // namespace td

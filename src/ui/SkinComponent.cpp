#include "ui/SkinComponent.h"

#include "GameManager/GM.h"
#include "GameManager/GlobalEventHandle.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"

namespace td {
namespace {

// The entry of the current skin, or the last one when the list is shorter;
// a skin id the palette does not have (a damaged store) shows skin 1, as
// the palette does.
template <class T>
const T& current(const std::vector<T>& list) {
    const int id = GM::GetInstance().SkinID();
    const int skins = static_cast<int>(Palette::get().skins.size());
    const auto k = static_cast<std::size_t>(id >= 1 && id <= skins ? id - 1 : 0);
    return list[std::min(k, list.size() - 1)];
}

void recolour(engine::Graphic& g, engine::Color c) {
    c.a = g.alpha();
    g.setColor(c);
}

}  // namespace

void SkinComponent::start() {
    Transiform();
    if (!m_subscribed) {
        m_token = GlobalEventHandle::DoTransiformSkin.add([this] { Transiform(); });
        m_subscribed = true;
    }
}

void SkinComponent::onDestroy() {
    if (m_subscribed) GlobalEventHandle::DoTransiformSkin.remove(m_token);
    m_subscribed = false;
}

void SkinComponent::Transiform() {
    engine::Node& n = node();
    if (m_isFont) {
        if (m_colors.empty()) return;
        if (auto* t = n.get<engine::Text>()) recolour(*t, current(m_colors));
    }
    if (m_isColor) {
        if (m_colors.empty()) return;
        if (auto* img = n.get<engine::Image>()) recolour(*img, current(m_colors));
    }
    if (m_isSprite) {
        if (m_sprites.empty()) return;
        if (auto* img = n.get<engine::Image>()) img->setSprite(current(m_sprites));
    }
}

std::vector<engine::Color> SkinComponent::RoleColors(SkinRole role) {
    std::vector<engine::Color> out;
    for (const SkinColors& skin : Palette::get().skins) out.push_back(toColor(skin[role]));
    return out;
}

SkinComponent& SkinComponent::Tint(engine::Node& node, SkinRole role, bool font) {
    auto* sc = node.get<SkinComponent>();
    if (!sc) sc = &node.add<SkinComponent>();
    (font ? sc->m_isFont : sc->m_isColor) = true;
    sc->m_colors = RoleColors(role);
    // Right away too, so the first frame (and a node that starts later) shows the skin.
    if (engine::Graphic* g = font ? static_cast<engine::Graphic*>(node.get<engine::Text>())
                                  : static_cast<engine::Graphic*>(node.get<engine::Image>()))
        recolour(*g, current(sc->m_colors));
    return *sc;
}

}  // namespace td

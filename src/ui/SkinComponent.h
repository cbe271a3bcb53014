#pragma once
// Keeps a text or an image in the colours (or the picture) of the current
// skin: it applies the entry of the current skin when it starts and again
// whenever the skin changes. Re-colouring keeps the graphic's own alpha, so
// a fade running at the time of a switch goes on undisturbed.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Geometry.h"
#include "ui/Theme.h"

namespace engine {
class Node;
}

namespace td {

class SkinComponent final : public engine::Behaviour {
public:
    void start() override;
    void onDestroy() override;

    // Applies the entries of the current skin to the text / image of this object.
    void Transiform();

    bool m_isFont = false;             // tint the text on this object
    bool m_isColor = false;            // tint the image on this object
    bool m_isSprite = false;           // swap the picture of the image on this object
    std::vector<engine::Color> m_colors;  // one per skin, in skin order
    std::vector<std::string> m_sprites;   // one per skin, in skin order

    // The colour of role in every skin, in skin order.
    static std::vector<engine::Color> RoleColors(SkinRole role);
    // Themes the text (font = true) or the image of node by role, now and on
    // every skin change; returns the node's component.
    static SkinComponent& Tint(engine::Node& node, SkinRole role, bool font);

private:
    engine::EventToken m_token = 0;
    bool m_subscribed = false;
};

}  // namespace td

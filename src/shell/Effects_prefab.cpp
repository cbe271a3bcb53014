// Screen resources of the main screen's effects: one flying gem, and the
// burst of sparks that celebrates a level-up.
#include "engine/scene/Graphic.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleBurst.h"
#include "shell/MainScene.h"
#include "shell/Screens.h"
#include "ui/Look.h"
#include "ui/Theme.h"

namespace td {

engine::Node& BuildGem(engine::Node& parent) {
    engine::Node& gem = Look::Box(parent, "eff_gem", {0, 0}, {56, 56}, engine::Color::white(), 0, "icon_diamond");
    // Otherwise a gem in flight would take taps meant for the buttons under it.
    gem.graphic()->setRaycastTarget(false);
    return gem;
}

// The root only places the effect, offset by 120 from its parent's origin; the drawing is done by
// two child emitters that share their settings except for colour and count.
engine::Node& BuildLevelUpBurst(engine::Node& parent) {
    engine::Node& root = parent.addChild("eff_levelup");
    root.setSize({10, 10});
    root.setPosition({0, 120});
    const engine::Color colors[] = {Look::ToColor(Look::Skin().gold), Look::ToColor(Look::Skin().accent)};
    // Pass 0 gives 40 gold sparks and pass 1 gives 26 accent dots, 66 particles together.
    for (int i = 0; i < 2; ++i) {
        engine::Node& child = root.addChild(i == 0 ? "sparks" : "dots");
        auto& ps = child.add<engine::ParticleBurst>();
        ps.setStartColor(colors[i]);
        ps.count = i == 0 ? 40 : 26;
        ps.lifetime = 1.4f;
        ps.speedMin = 300;
        ps.speedMax = 900;
        ps.sizeMin = 10;
        ps.sizeMax = 24;
        ps.gravity = -700;
        // The burst starts by itself, so the caller has only to build the node.
        ps.playOnAwake = true;
    }
    return root;
}

}  // namespace td

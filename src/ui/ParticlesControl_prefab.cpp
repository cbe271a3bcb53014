// Screen resource of the burst effect: a particle burst on a child named "child".
#include "engine/scene/Node.h"
#include "engine/scene/ParticleBurst.h"
#include "ui/ParticlesControl.h"
#include "ui/Screens.h"

namespace td {

engine::Node& BuildBurst(engine::Node& parent) {
    engine::Node& root = parent.addChild("eff_comp");
    root.setSize({10, 10});
    engine::Node& child = root.addChild("child");
    auto& ps = child.add<engine::ParticleBurst>();
    ps.count = 28;
    ps.lifetime = 0.7f;
    root.setActive(false);
    return root;
}

}  // namespace td

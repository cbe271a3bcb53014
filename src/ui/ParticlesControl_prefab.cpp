// Screen resource of the burst effect: a particle burst on a child named "child".
#include "engine/res/Prefabs.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleBurst.h"
#include "ui/ParticlesControl.h"

namespace td {
namespace {

engine::Node& buildBurst(engine::Node& parent) {
    engine::Node& root = parent.addChild("eff_comp");
    root.setSize({10, 10});
    engine::Node& child = root.addChild("child");
    auto& ps = child.add<engine::ParticleBurst>();
    ps.count = 28;
    ps.lifetime = 0.7f;
    root.setActive(false);
    return root;
}

const engine::PrefabRegistration reg(ParticlesControl::kEffectPrefab, buildBurst);

}  // namespace
}  // namespace td

/*
 * Plays two effects: a short burst from a prefab, and an endless pulse on a set of block nodes.
 * PlayChooseAllEffic is a toggle driven by isRunninig: one call starts a sequence per live block
 * in m_actions, the next kills them. Blocks are held by handle, so those destroyed meanwhile are
 * skipped.
 */
#include "ui/ParticlesControl.h"

#include "engine/res/Prefabs.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleBurst.h"

namespace td {

void ParticlesControl::awake() { psControl = this; }

void ParticlesControl::onDestroy() {
    if (psControl == this) psControl = nullptr;
}

void ParticlesControl::PlayExplodeEffic(engine::Vec2 pos, engine::Color color) {
    engine::Node* parent = node().parent();
    if (!parent) parent = &node();
    engine::Node* effect = engine::Prefabs::instantiate(kEffectPrefab, *parent);
    if (!effect) return;
    // BuildBurst leaves the root inactive, so it has to be switched on before it plays.
    effect->setActive(true);
    effect->setWorldPosition(pos);
    if (engine::Node* child = effect->find("child"))
        if (auto* ps = child->get<engine::ParticleBurst>()) {
            ps->setStartColor(color);
            ps->play();
        }
    engine::NodeHandle h = effect->handle();
    engine::tween::delayedCall(2.0f, [h] {
        if (engine::Node* n = h.get()) n->destroy();
    }).setTarget(*effect);
}

void ParticlesControl::PlayChooseAllEffic(const std::vector<engine::NodeHandle>& _blocks, int type) {
    currentChooseType = type;
    if (isRunninig) {
        // The passed _blocks are ignored here. A killed pulse can stop anywhere between 0.95 and
        // 1, hence the scale reset on the blocks it was started with.
        for (auto& s : m_actions) s.kill(false);
        m_actions.clear();
        for (engine::NodeHandle h : blocks)
            if (engine::Node* n = h.get()) n->setScale(1);
        isRunninig = false;
        return;
    }
    blocks = _blocks;
    for (engine::NodeHandle h : blocks) {
        engine::Node* n = h.get();
        if (!n) continue;
        auto s = engine::tween::sequence();
        s.append(engine::tween::scaleTo(*n, engine::Vec2{0.95f, 0.95f}, 0.5f));
        s.append(engine::tween::scaleTo(*n, engine::Vec2{1, 1}, 0.5f));
        s.setLoops(-1);
        s.setTarget(*n);
        m_actions.push_back(s);
    }
    isRunninig = true;
}

void ParticlesControl::StopChooseAllEffic() {
    if (currentChooseType < 1 || currentChooseType > 3) return;
    PlayChooseAllEffic({}, currentChooseType);
}

}  // namespace td

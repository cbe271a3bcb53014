#pragma once
// The burst effect played where blocks are cleared (at a position, in a
// colour), and the pulse of the blocks a prop can be used on.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Geometry.h"
#include "engine/scene/NodeHandle.h"
#include "engine/tween/Tween.h"

namespace td {

class ParticlesControl : public engine::Behaviour {
public:
    static constexpr const char* kEffectPrefab = "Prefabs/effect/eff_comp";
    static inline ParticlesControl* psControl = nullptr;
    static ParticlesControl* GetInstance() { return psControl; }

    void awake() override;
    void onDestroy() override;

    // A burst at world position pos in color; the effect removes itself after 2 s.
    void PlayExplodeEffic(engine::Vec2 pos, engine::Color color);
    // Toggles the pulse on the blocks' nodes (type 1..3).
    void PlayChooseAllEffic(const std::vector<engine::NodeHandle>& _blocks, int type);
    void StopChooseAllEffic();

    std::vector<engine::NodeHandle> blocks;
    int currentChooseType = 0;
    bool isRunninig = false;
    std::vector<engine::Sequence> m_actions;
};

}  // namespace td

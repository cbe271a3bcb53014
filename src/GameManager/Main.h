#pragma once
// The boot script, carried by the first object of the scene: its awake runs
// the boot sequence, its update drives the day-change detector every frame.
#include "engine/scene/Behaviour.h"

namespace td {

class Main final : public engine::Behaviour {
public:
    void awake() override;
    void update(float dt) override;
};

}  // namespace td

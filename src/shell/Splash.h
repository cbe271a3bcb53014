#pragma once
// The start screen: the two logos fade in while the main screen is built in
// the background; the main screen takes over once it is built and the first
// logo has faded in.
#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/scene/NodeHandle.h"
#include "engine/scene/Scene.h"

namespace td {

class Splash : public engine::Behaviour {
public:
    static constexpr const char* kPrefab = "Prefabs/Splash";

    void awake() override;
    void start() override;
    void update(float dt) override;

    engine::NodeHandle m_logo;
    engine::NodeHandle m_logo2;
    bool m_isComplateAni = false;
    std::shared_ptr<engine::Scene::Load> m_async;
};

}  // namespace td

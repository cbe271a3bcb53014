#pragma once
// A scene and a clean tween manager for tween tests; step() runs the
// manager and the end-of-frame sweep as the application loop does.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"

namespace engine {

class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override { TweenManager::instance().clear(); }
    void TearDown() override { TweenManager::instance().clear(); }
    void step(float dt) {
        TweenManager::instance().step(dt);
        scene.endFrame();
    }

    std::vector<std::string> log;
    Scene scene;
};

}  // namespace engine

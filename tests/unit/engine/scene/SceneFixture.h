#pragma once
// A fresh scene per test, with the tween manager emptied and destroyed nodes
// swept, so that no test sees another's leftovers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"

namespace engine::testing {

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { TweenManager::instance().clear(); }
    void TearDown() override { TweenManager::instance().clear(); }

    // A child of the root with a touchable image of the given size at p.
    Node& box(const std::string& name, Vec2 p, Vec2 size = {100, 100}, Node* parent = nullptr) {
        Node& n = (parent ? *parent : scene.root()).addChild(name);
        n.setPosition(p);
        n.setSize(size);
        n.add<Image>();
        return n;
    }
    void frame(float dt = 1.0f / 60) {
        scene.update(dt);
        TweenManager::instance().step(dt);
        scene.endFrame();
    }

    std::vector<std::string> log;  // declared first: behaviours still write to it while the scene goes
    Scene scene;
};

// Writes "<name>.<call>" lines to a shared log for every lifecycle call.
class Recorder : public Behaviour {
public:
    Recorder(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void awake() override { log_.push_back(name_ + ".awake"); }
    void start() override { log_.push_back(name_ + ".start"); }
    void update(float) override { log_.push_back(name_ + ".update"); }
    void onEnable() override { log_.push_back(name_ + ".enable"); }
    void onDisable() override { log_.push_back(name_ + ".disable"); }
    void onDestroy() override { log_.push_back(name_ + ".destroy"); }
    void receiveMessage(std::string_view method, std::string_view arg) override {
        log_.push_back(name_ + "." + std::string(method) + "(" + std::string(arg) + ")");
    }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

}  // namespace engine::testing

#pragma once
// A scene with the game's screen resources and the shell's services for one
// test: an in-memory store, a driven clock, a seeded random source, the
// desktop host (a test may install another), the real tables and theme, and
// frames that advance the scene, the tweens and the installed host's answers
// the way the application loop does.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "Configs/Configs.h"
#include "GameManager/AchiveData.h"
#include "GameManager/GM.h"
#include "GameManager/GlobalEventHandle.h"
#include "GameManager/LoginData.h"
#include "GameManager/TaskData.h"
#include "Utils/Language.h"
#include "engine/app/HostAnswers.h"
#include "engine/core/Clock.h"
#include "engine/core/LocalTime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/host/DesktopHost.h"
#include "engine/res/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "engine/store/MemoryStore.h"
#include "engine/tween/TweenManager.h"
#include "platform/AdsManager.h"
#include "ui/Celebrations.h"
#include "shell/AllScreens.h"

namespace td::test {

class ShellFixture : public ::testing::Test {
protected:
    ShellFixture() : clock(*engine::LocalTime::parse("2025-01-10 12:00:00")), random(5) {
        engine::Log::setQuiet(true);
        saved = engine::services();
        engine::Services& s = engine::services();
        s.store = &store;
        s.clock = &clock;
        s.random = &random;
        s.host = &host;
        s.platform = nullptr;
        s.audio = nullptr;
        engine::Resources::setRoot(TD_ASSET_DIR);
        resetCore();
        Configs::LoadConfig();
        RegisterScreens();
        scene = std::make_unique<engine::Scene>();
    }
    ~ShellFixture() override {
        scene.reset();
        engine::Node::sweepDestroyed();
        resetCore();
        engine::services() = saved;
    }

    static void resetCore() {
        engine::TweenManager::instance().clear();
        Celebrations::ResetForTests();
        AdsManager::ResetBridge();
        Configs::ResetForTests();
        GM::ResetForTests();
        TaskData::ResetForTests();
        AchiveData::ResetForTests();
        LoginData::ResetForTests();
        GlobalEventHandle::ResetForTests();
        Language::ResetForTests();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            const float dt = 1.0f / 60;
            if (engine::Host* h = engine::services().host) engine::DeliverHostAnswers(*h, *scene);
            scene->update(dt);
            engine::TweenManager::instance().step(dt);
            scene->endFrame();
        }
    }
    void seconds(float s) { frames(static_cast<int>(std::lround(s * 60))); }

    engine::Node& root() { return scene->root(); }
    engine::Node* find(const char* name) const { return scene->findActive(name); }
    std::string textOf(const char* name) const {
        engine::Node* n = find(name);
        auto* t = n ? n->getInChildren<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    // A click at the centre of the first active node of that name.
    void tap(const char* name) {
        engine::Node* n = find(name);
        ASSERT_NE(n, nullptr) << name;
        const engine::Vec2 p = n->worldRect().center();
        scene->pointerDown(p);
        frames(1);
        scene->pointerUp(p);
        frames(1);
    }

    // Pointer down at from (one frame), `steps` moves along the line (one a
    // frame), pointer up at to (one frame).
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 10) {
        scene->pointerDown(from);
        frames(1);
        for (int i = 1; i <= steps; ++i) {
            scene->pointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            frames(1);
        }
        scene->pointerUp(to);
        frames(1);
    }

    engine::MemoryStore store;
    engine::Clock clock;
    engine::Random random;
    engine::DesktopHost host;
    engine::Services saved;
    std::unique_ptr<engine::Scene> scene;
};

}  // namespace td::test

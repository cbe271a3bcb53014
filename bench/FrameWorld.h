#pragma once
// What the frame benchmarks share: the services a screen runs on (a store, a
// driven clock, a seeded random source, the desktop host), a scene with the
// shell's services and a profile read from the store, one frame as the
// application loop runs it (one store batch around host answers, behaviour
// updates, the tween step, a pointer hit test and the end-of-frame sweep; no
// drawing), and the per-frame
// figure they report.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "Configs/Configs.h"
#include "GameManager/GM.h"
#include "engine/app/HostAnswers.h"
#include "engine/core/Clock.h"
#include "engine/core/LocalTime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/host/DesktopHost.h"
#include "engine/res/Prefabs.h"
#include "engine/res/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "engine/tween/TweenManager.h"
#include "platform/AdsManager.h"
#include "shell/AllScreens.h"
#include "shell/ShellServices.h"

namespace bench {

// The tables and assets every screen reads; once per benchmark.
inline void LoadTables() {
    engine::Log::setQuiet(true);
    engine::Resources::setRoot(TD_ASSET_DIR);
    td::Configs::LoadConfig();
}

// A store file in a folder of its own, removed afterwards.
struct SqliteInTemp {
    std::filesystem::path dir;
    std::unique_ptr<engine::SqliteStore> store;
    SqliteInTemp() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "td-bench-XXXXXX").string();
        dir = ::mkdtemp(tmpl.data());
        store = std::make_unique<engine::SqliteStore>(dir);
    }
    ~SqliteInTemp() {
        store.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

// Store is engine::MemoryStore or SqliteInTemp.
template <class Store = engine::MemoryStore>
struct FrameWorld {
    Store owner;
    engine::KeyValueStore& store;
    engine::Clock clock{*engine::LocalTime::parse("2025-01-10 12:00:00")};
    engine::Random random{5};
    engine::DesktopHost host;
    std::unique_ptr<engine::Scene> scene;

    // seed writes what the profile is to read (a saved run, guides done)
    // before the profile loads.
    template <class Seed>
    explicit FrameWorld(Seed&& seed) : store(storeOf(owner)) {
        engine::Services& s = engine::services();
        s.store = &store;
        s.clock = &clock;
        s.random = &random;
        s.host = &host;
        seed(store);
        td::GM::ResetForTests();
        td::GM::GetInstance().LoadLocalData();
        scene = std::make_unique<engine::Scene>();
        td::RegisterScreens();
        td::InstallShellServices(scene->root());
    }
    FrameWorld() : FrameWorld([](engine::KeyValueStore&) {}) {}
    ~FrameWorld() {
        scene.reset();
        engine::Node::sweepDestroyed();
        engine::TweenManager::instance().clear();
        // The advert manager keeps the host's bridge object, which dies with this host.
        td::AdsManager::ResetBridge();
        engine::services() = {};
    }
    FrameWorld(const FrameWorld&) = delete;
    FrameWorld& operator=(const FrameWorld&) = delete;

    // Creates a screen resource under the root, as a page would; its script.
    template <class Script>
    Script* open(const char* prefab) {
        return engine::Prefabs::instantiate(prefab, scene->root())->template get<Script>();
    }

    void frame(engine::Vec2 probe = {}) {
        const float dt = 1.0f / 60;
        auto batch = store.batch();  // the frame's writes: one commit
        engine::DeliverHostAnswers(host, *scene);
        scene->update(dt);
        engine::TweenManager::instance().step(dt);
        benchmark::DoNotOptimize(scene->hitTest(probe));
        scene->endFrame();
    }

    // Frames while busy() holds, at most 30 s of them; how many ran.
    template <class Busy>
    int framesWhile(Busy&& busy, engine::Vec2 probe) {
        int n = 0;
        while (busy() && n < 60 * 30) {
            frame(probe);
            ++n;
        }
        return n;
    }

private:
    static engine::KeyValueStore& storeOf(engine::MemoryStore& m) { return m; }
    static engine::KeyValueStore& storeOf(SqliteInTemp& t) { return *t.store; }
};

// The time of one frame ("frame": the measured time over the frames run) and,
// with perIteration, the frames each iteration ran.
inline void ReportFrames(benchmark::State& state, std::int64_t frames, const char* perIteration = nullptr) {
    state.counters["frame"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (perIteration)
        state.counters[perIteration] =
            benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
}

}  // namespace bench

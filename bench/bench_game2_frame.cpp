// CPU time of one game-2 frame while the board sinks and a merge chain runs:
// behaviour updates (the descent and its saved position), the tween step, a
// pointer hit test and the end-of-frame sweep (no drawing). Each iteration
// opens the screen on a fixed saved board, shoots a 2 up column 2 (its
// flight, a three-tile merge, the closing up, a second merge and closing up)
// and runs frames until the board is idle again. Once on the in-memory store
// the game-1 figure uses, once on the SQLite store the game runs on (the
// descent saves the board's height every frame).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Configs/Configs.h"
#include "GameManager/Constant.h"
#include "GameManager/GM.h"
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
#include "games/game2/G002.h"
#include "games/game2/M002.h"
#include "shell/ShellServices.h"

namespace {

// Column 1: 8 over 2; column 2: 2; column 4: 16 over 32 (top row first).
constexpr const char* kBoard = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2,0,0,32,0,8,2,0,16";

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

template <class Store>
struct World {
    Store owner;
    engine::KeyValueStore& store;
    engine::Clock clock{*engine::LocalTime::parse("2025-01-10 12:00:00")};
    engine::Random random{5};
    engine::DesktopHost host;
    std::unique_ptr<engine::Scene> scene;
    td::G002* game = nullptr;

    World() : store(storeOf(owner)) {
        engine::Services& s = engine::services();
        s.store = &store;
        s.clock = &clock;
        s.random = &random;
        s.host = &host;
        store.setInt(td::Constant::LOCAL_DATA_GUIDE_GAME02, 1);
        store.setInt(td::Constant::LOCAL_DATA_GAME_ID, 2);
        store.setString(td::Constant::LOCAL_DATA_OLD_GAME, kBoard);
        store.setString(td::Constant::LOCAL_DATA_OLD_LIFE, "0,0,2,0,0");
        td::GM::ResetForTests();
        td::GM::GetInstance().LoadLocalData();
        scene = std::make_unique<engine::Scene>();
        td::InstallShellServices(scene->root());
        game = engine::Prefabs::instantiate("Prefabs/G002", scene->root())->get<td::G002>();
        frame();
        frame();
    }
    static engine::KeyValueStore& storeOf(engine::MemoryStore& m) { return m; }
    static engine::KeyValueStore& storeOf(SqliteInTemp& t) { return *t.store; }
    ~World() {
        scene.reset();
        engine::Node::sweepDestroyed();
        engine::TweenManager::instance().clear();
        engine::services() = {};
    }
    void frame() {
        const float dt = 1.0f / 60;
        host.deliver([this](const engine::HostMessage& m) { scene->sendMessage(m.object, m.method, m.arg); });
        scene->update(dt);
        engine::TweenManager::instance().step(dt);
        benchmark::DoNotOptimize(scene->hitTest({0, 70}));
        scene->endFrame();
    }
};

template <class Store>
void frameDuringChain(benchmark::State& state) {
    engine::Log::setQuiet(true);
    engine::Resources::setRoot(TD_ASSET_DIR);
    td::Configs::LoadConfig();
    std::int64_t frames = 0;
    bool sank = true;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World<Store>>();
        state.ResumeTiming();
        world->game->OnClickBox(2);
        int n = 0;
        while (world->game->Model().isPlaying && n < 60 * 30) {
            world->frame();
            ++n;
        }
        frames += n;
        state.PauseTiming();
        // It starts at its highest: below it, it sank between the push-backs.
        sank = sank && world->game->m_map.get()->position().y < 0;
        world.reset();
        state.ResumeTiming();
    }
    if (!sank) state.SkipWithError("the board was not sinking");
    state.counters["frame"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate |
                                                                                   benchmark::Counter::kInvert);
    state.counters["frames_per_chain"] = benchmark::Counter(static_cast<double>(frames) / state.iterations());
}
void BM_Game2FrameWhileSinkingDuringMergeChain(benchmark::State& state) { frameDuringChain<engine::MemoryStore>(state); }
void BM_Game2FrameWhileSinkingDuringMergeChainOnSqlite(benchmark::State& state) { frameDuringChain<SqliteInTemp>(state); }
BENCHMARK(BM_Game2FrameWhileSinkingDuringMergeChain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Game2FrameWhileSinkingDuringMergeChainOnSqlite)->Unit(benchmark::kMillisecond);

}  // namespace

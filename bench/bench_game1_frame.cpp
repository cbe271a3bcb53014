// CPU time of one game-1 frame during a merge chain: behaviour updates, the
// tween step, a pointer hit test and the end-of-frame sweep (no drawing).
// Each iteration opens the screen on a fixed board, places a +1 on its
// centre (a five-cell merge, then falls, refills and whatever chain follows)
// and runs frames until the board is idle again.
#include <benchmark/benchmark.h>

#include <memory>

#include "Configs/Configs.h"
#include "GameManager/Constant.h"
#include "GameManager/GM.h"
#include "engine/core/Clock.h"
#include "engine/core/LocalTime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/host/DesktopHost.h"
#include "engine/res/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/store/MemoryStore.h"
#include "engine/tween/TweenManager.h"
#include "games/game1/G001.h"
#include "games/game1/G00101.h"
#include "games/game1/M001.h"
#include "engine/res/Prefabs.h"
#include "shell/ShellServices.h"

namespace {

constexpr const char* kBoard = "1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1";

struct World {
    engine::MemoryStore store;
    engine::Clock clock{*engine::LocalTime::parse("2025-01-10 12:00:00")};
    engine::Random random{5};
    engine::DesktopHost host;
    std::unique_ptr<engine::Scene> scene;
    td::G001* game = nullptr;

    World() {
        engine::Services& s = engine::services();
        s.store = &store;
        s.clock = &clock;
        s.random = &random;
        s.host = &host;
        store.setInt(td::Constant::LOCAL_DATA_GUIDE_GAME0102, 1);
        store.setInt(td::Constant::LOCAL_DATA_GAME_ID, 1);
        store.setString(td::Constant::LOCAL_DATA_OLD_GAME, kBoard);
        store.setString(td::Constant::LOCAL_DATA_OLD_LIFE, "1,1,1,1,1");
        td::GM::ResetForTests();
        td::GM::GetInstance().LoadLocalData();
        scene = std::make_unique<engine::Scene>();
        td::InstallShellServices(scene->root());
        game = engine::Prefabs::instantiate("Prefabs/G001", scene->root())->get<td::G001>();
        frame();
        frame();
    }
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
        benchmark::DoNotOptimize(scene->hitTest({0, 60}));
        scene->endFrame();
    }
    bool busy() { return game->Model().isPlaying || game->Model().m_heartIndex != -1; }
};

void BM_Game1FrameDuringMergeChain(benchmark::State& state) {
    engine::Log::setQuiet(true);
    engine::Resources::setRoot(TD_ASSET_DIR);
    td::Configs::LoadConfig();
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>();
        auto* centre = world->game->BlockAt(12);
        state.ResumeTiming();
        world->game->OnClickBlock(centre);
        int n = 0;
        while (world->busy() && n < 60 * 30) {
            world->frame();
            ++n;
        }
        frames += n;
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["frame"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate |
                                                                                   benchmark::Counter::kInvert);
    state.counters["frames_per_chain"] = benchmark::Counter(static_cast<double>(frames) / state.iterations());
}
BENCHMARK(BM_Game1FrameDuringMergeChain)->Unit(benchmark::kMillisecond);

}  // namespace

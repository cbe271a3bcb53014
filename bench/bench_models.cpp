// Model steps per second for the three games, and the path finder on a
// 10 x 10 grid. The models run as their controllers chain them (no views);
// the store is in memory unless the name says SQLite.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "../tests/unit/game/models/ModelDriver.h"
#include "Configs/Configs.h"
#include "GameManager/AchiveData.h"
#include "GameManager/GM.h"
#include "GameManager/TaskData.h"
#include "Utils/AStar.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/res/Resources.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "games/game3/M00301.h"

namespace {

using namespace td;

// Services, tables and progress stores as a started game has them.
struct World {
    explicit World(bool sqlite) {
        engine::Log::setQuiet(true);
        if (sqlite) {
            dir = std::filesystem::temp_directory_path() / "td-bench-models";
            std::filesystem::remove_all(dir);
            std::filesystem::create_directories(dir);
            store = std::make_unique<engine::SqliteStore>(dir);
        } else {
            store = std::make_unique<engine::MemoryStore>();
        }
        engine::services().store = store.get();
        engine::services().clock = &clock;
        engine::services().random = &random;
        engine::Resources::setRoot(TD_ASSET_DIR);
        Configs::ResetForTests();
        Configs::LoadConfig();
        GM::ResetForTests();
        TaskData::ResetForTests();
        AchiveData::ResetForTests();
        TaskData::Initialize();
        AchiveData::Initialize();
        GM::GetInstance().Init();
        GM::GetInstance().AddDiamond(1'000'000'000, false);
    }
    ~World() {
        engine::services() = {};
        store.reset();
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }

    engine::Clock clock{*engine::LocalTime::parse("2026-01-01 12:00:00")};
    engine::Random random{1234};
    std::unique_ptr<engine::KeyValueStore> store;
    std::filesystem::path dir;
};

void game1Placements(benchmark::State& state, bool sqlite) {
    World world(sqlite);
    world.store->setInt("LocalData_guide_game0102", 1);
    M001 m;
    long steps = 0;
    test::Game1Driver driver(m, [&](const char*) { ++steps; });
    m.Start();
    long merges = 0;
    const std::uint64_t commits = world.store->commits();
    for (auto _ : state) {
        // A run ends when its five numbers are spent; a new one starts at once.
        if (m.IsGameOver()) m.StartNewGame();
        merges += driver.place(world.random.range(0, 24));
    }
    const auto perPlacement = [&](double n) { return n / static_cast<double>(state.iterations()); };
    state.SetItemsProcessed(state.iterations());
    state.counters["steps/s"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
    state.counters["merges/placement"] = perPlacement(static_cast<double>(merges));
    // Each step is one commit: more commits than steps is a step saved in pieces.
    state.counters["commits/step"] = static_cast<double>(world.store->commits() - commits) / static_cast<double>(steps);
}
void BM_Game1PlacementWithChain(benchmark::State& state) { game1Placements(state, false); }
void BM_Game1PlacementWithChain_SQLite(benchmark::State& state) { game1Placements(state, true); }
BENCHMARK(BM_Game1PlacementWithChain);
BENCHMARK(BM_Game1PlacementWithChain_SQLite);

void BM_Game2ShotWithMerges(benchmark::State& state) {
    World world(false);
    world.store->setInt("LocalData_guide_game02", 1);
    M002 m;
    long steps = 0;
    test::Game2Driver driver(m, [&](const char*) { ++steps; });
    m.Start();
    long merges = 0;
    for (auto _ : state) {
        const int result = driver.shoot(world.random.range(0, 4));
        if (result < 0) {
            state.PauseTiming();
            m.StartNewGame();
            state.ResumeTiming();
        } else {
            merges += result;
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["steps/s"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
    state.counters["merges/shot"] = static_cast<double>(merges) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Game2ShotWithMerges);

// One drag step on the largest board of the checkpoint table: the finger
// wanders to a random cell, so most steps fill a route, cut back or cross.
void BM_Game3DragStep(benchmark::State& state) {
    World world(false);
    const TG00301* largest = nullptr;
    for (const TG00301& b : Configs::Checkpoints())
        if (!largest || b.Row > largest->Row) largest = &b;
    if (!largest) {
        state.SkipWithError("no game-3 boards");
        return;
    }
    M00301 m;
    m.StartNewGame(largest->ID);
    m.StopNoviceGuide();
    const int n = m.m_map_row;
    const float w = M00301::MAP_WIDTH / static_cast<float>(n);
    auto pos = [&](int cell) {
        return M00301::Pos{-282.5f + (cell % n + 0.5f) * w, 282.5f - (cell / n + 0.5f) * w};
    };
    std::vector<int> ends;
    for (int i = 0; i < n * n; ++i)
        if (m.GetNode(i)->type == Node_type::TARGET) ends.push_back(i);
    int ref = -1;
    for (auto _ : state) {
        if (ref == -1) ref = m.CheckClickPos(pos(ends[world.random.range(0, static_cast<int>(ends.size()) - 1)]));
        const int r = m.CheckDropPos(ref, pos(world.random.range(0, n * n - 1)));
        if (r != -1) ref = r;
        if (world.random.range(0, 15) == 0) ref = -1;  // the finger lifts now and then
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(std::to_string(n) + "x" + std::to_string(n));
}
BENCHMARK(BM_Game3DragStep);

// Corner to corner on 10 x 10: open, and with a wall that forces a detour.
void BM_AStar10x10(benchmark::State& state) {
    Grid grid(10, 10);
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y) grid.setWalk(x, y, true);
    if (state.range(0) == 1)
        for (int y = 0; y < 9; ++y) grid.setWalk(5, y, false);
    std::size_t length = 0;
    for (auto _ : state) {
        AStar finder(grid, DiagonalMovement::NEVER, HeuristicType::MANHATTAN);
        const auto route = finder.Find({0, 0}, {9, 0});
        length = route.size();
        benchmark::DoNotOptimize(route.data());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel((state.range(0) ? "wall, route " : "open, route ") + std::to_string(length));
}
BENCHMARK(BM_AStar10x10)->Arg(0)->Arg(1);

}  // namespace

// CPU time of game-3 frames (no drawing): behaviour updates with the board's
// touch processing, the pointer's hit tests, the tween step and the sweep.
//   - Game3DragLongLine: a finger drawing the longest solution line of the
//     last 9 x 9 board, one cell a frame (each frame: a drag step of the
//     model, a new line piece, every piece re-oriented and re-coloured).
//   - Game3IdleFrame: the same board with no touch, the baseline.
//   - Game3ScrollGrid: a finger scrolling the selection page's checkpoint grid.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "Configs/Configs.h"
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
#include "engine/tween/TweenManager.h"
#include "games/game3/CellPlacement.h"
#include "games/game3/G003.h"
#include "games/game3/G00301.h"
#include "games/game3/M00301.h"
#include "shell/ShellServices.h"

namespace {

constexpr int kBoard = 30300;

struct World {
    engine::MemoryStore store;
    engine::Clock clock{*engine::LocalTime::parse("2025-01-10 12:00:00")};
    engine::Random random{5};
    engine::DesktopHost host;
    std::unique_ptr<engine::Scene> scene;

    World() {
        engine::Log::setQuiet(true);
        engine::Resources::setRoot(TD_ASSET_DIR);
        td::Configs::LoadConfig();
        engine::Services& s = engine::services();
        s.store = &store;
        s.clock = &clock;
        s.random = &random;
        s.host = &host;
        td::GM::ResetForTests();
        td::GM::GetInstance().LoadLocalData();
        scene = std::make_unique<engine::Scene>();
        td::InstallShellServices(scene->root());
    }
    ~World() {
        scene.reset();
        engine::Node::sweepDestroyed();
        engine::TweenManager::instance().clear();
        engine::services() = {};
    }
    void frame(engine::Vec2 probe) {
        const float dt = 1.0f / 60;
        host.deliver([this](const engine::HostMessage& m) { scene->sendMessage(m.object, m.method, m.arg); });
        scene->update(dt);
        engine::TweenManager::instance().step(dt);
        benchmark::DoNotOptimize(scene->hitTest(probe));
        scene->endFrame();
    }
};

struct Board {
    World world;
    td::G00301* game = nullptr;
    std::vector<int> line;  // the longest solution line, end point first

    Board() {
        engine::Node* n = engine::Prefabs::instantiate(td::G00301::kPrefab, world.scene->root());
        game = n->get<td::G00301>();
        td::M00301& m = game->Model();
        m.StartNewGame(kBoard);
        m.InitTipsPath();
        for (const auto& colour : m.m_path)
            if (colour.size() > line.size()) {
                line.clear();
                for (const auto& entry : colour) line.push_back(entry[0]);
            }
        world.frame({});
        world.frame({});
    }
    engine::Vec2 screenOf(int cell) {
        const td::M00301& m = game->Model();
        return game->gameBox.get()->localToWorld(
            td::CellCentre(cell / m.m_map_col, cell % m.m_map_col, m.m_cell_width, m.m_cell_height));
    }
};

void BM_Game3DragLongLine(benchmark::State& state) {
    Board board;
    std::int64_t frames = 0;
    for (auto _ : state) {
        // Pressing the end point erases the line drawn by the last iteration.
        board.world.scene->pointerDown(board.screenOf(board.line.front()));
        board.world.frame(board.screenOf(board.line.front()));
        ++frames;
        for (std::size_t k = 1; k + 1 < board.line.size(); ++k) {
            const engine::Vec2 p = board.screenOf(board.line[k]);
            board.world.scene->pointerMove(p);
            board.world.frame(p);
            ++frames;
        }
        state.PauseTiming();
        board.world.scene->pointerUp(board.screenOf(board.line[board.line.size() - 2]));
        board.world.frame({});
        state.ResumeTiming();
    }
    state.counters["frame"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate |
                                                                                   benchmark::Counter::kInvert);
    state.counters["line_cells"] = static_cast<double>(board.line.size());
}
BENCHMARK(BM_Game3DragLongLine)->Unit(benchmark::kMillisecond);

void BM_Game3IdleFrame(benchmark::State& state) {
    Board board;
    for (auto _ : state) board.world.frame(board.screenOf(0));
}
BENCHMARK(BM_Game3IdleFrame)->Unit(benchmark::kMicrosecond);

void BM_Game3ScrollGrid(benchmark::State& state) {
    World world;
    engine::Node* n = engine::Prefabs::instantiate(td::G003::kPrefab, world.scene->root());
    auto* page = n->get<td::G003>();
    world.frame({});
    world.frame({});
    page->ScrollView.get()->setActive(true);
    page->ScrollViewLv.get()->setActive(false);
    world.frame({});
    float y = -300;
    float step = 12;
    world.scene->pointerDown({0, y});
    for (auto _ : state) {
        y += step;
        if (y > 300 || y < -500) step = -step;
        world.scene->pointerMove({0, y});
        world.frame({0, y});
    }
    world.scene->pointerUp({0, y});
}
BENCHMARK(BM_Game3ScrollGrid)->Unit(benchmark::kMicrosecond);

}  // namespace

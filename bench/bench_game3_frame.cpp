// CPU time of game-3 frames (no drawing): behaviour updates with the board's
// touch processing, the pointer's hit tests, the tween step and the sweep.
//   - Game3DragLongLine: a finger drawing the longest solution line of the
//     last 9 x 9 board, one cell a frame (each frame: a drag step of the
//     model, a new line piece, every piece re-oriented and re-coloured).
//   - Game3IdleFrame: the same board with no touch, the baseline.
//   - Game3ScrollGrid: a finger scrolling the selection page's checkpoint grid.
#include <benchmark/benchmark.h>

#include <vector>

#include "FrameWorld.h"
#include "games/game3/CellPlacement.h"
#include "games/game3/G003.h"
#include "games/game3/G00301.h"
#include "games/game3/M00301.h"

namespace {

constexpr int kBoard = 30300;

using World = bench::FrameWorld<>;

struct Board {
    World world;
    td::G00301* game = world.open<td::G00301>(td::G00301::kPrefab);
    std::vector<int> line;  // the longest solution line, end point first

    Board() {
        td::M00301& m = game->Model();
        m.StartNewGame(kBoard);
        m.InitTipsPath();
        for (const auto& colour : m.m_path)
            if (colour.size() > line.size()) {
                line.clear();
                for (const auto& entry : colour) line.push_back(entry[0]);
            }
        world.frame();
        world.frame();
    }
    engine::Vec2 screenOf(int cell) {
        const td::M00301& m = game->Model();
        return game->gameBox.get()->localToWorld(
            td::CellCentre(cell / m.m_map_col, cell % m.m_map_col, m.m_cell_width, m.m_cell_height));
    }
};

void BM_Game3DragLongLine(benchmark::State& state) {
    bench::LoadTables();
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
        board.world.frame();
        state.ResumeTiming();
    }
    bench::ReportFrames(state, frames);
    state.counters["line_cells"] = static_cast<double>(board.line.size());
}
BENCHMARK(BM_Game3DragLongLine)->Unit(benchmark::kMillisecond);

void BM_Game3IdleFrame(benchmark::State& state) {
    bench::LoadTables();
    Board board;
    for (auto _ : state) board.world.frame(board.screenOf(0));
}
BENCHMARK(BM_Game3IdleFrame)->Unit(benchmark::kMicrosecond);

void BM_Game3ScrollGrid(benchmark::State& state) {
    bench::LoadTables();
    World world;
    auto* page = world.open<td::G003>(td::G003::kPrefab);
    world.frame();
    world.frame();
    page->ScrollView.get()->setActive(true);
    page->ScrollViewLv.get()->setActive(false);
    world.frame();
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

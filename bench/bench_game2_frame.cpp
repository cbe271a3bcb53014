// CPU time of one game-2 frame while the board sinks and a merge chain runs:
// behaviour updates (the descent and its saved position), the tween step, a
// pointer hit test and the end-of-frame sweep (no drawing). Each iteration
// opens the screen on a fixed saved board, shoots a 2 up column 2 (its
// flight, a three-tile merge, the closing up, a second merge and closing up)
// and runs frames until the board is idle again. Once on the in-memory store
// the game-1 figure uses, once on the SQLite store the game runs on (the
// descent saves the board's height every frame).
#include <benchmark/benchmark.h>

#include <memory>

#include "FrameWorld.h"
#include "GameManager/Constant.h"
#include "games/game2/G002.h"
#include "games/game2/M002.h"

namespace {

// Column 1: 8 over 2; column 2: 2; column 4: 16 over 32 (top row first).
constexpr const char* kBoard = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2,0,0,32,0,8,2,0,16";
constexpr engine::Vec2 kProbe{0, 70};

template <class Store>
struct Game2 {
    bench::FrameWorld<Store> world{[](engine::KeyValueStore& store) {
        store.setInt(td::Constant::LOCAL_DATA_GUIDE_GAME02, 1);
        store.setInt(td::Constant::LOCAL_DATA_GAME_ID, 2);
        store.setString(td::Constant::LOCAL_DATA_OLD_GAME, kBoard);
        store.setString(td::Constant::LOCAL_DATA_OLD_LIFE, "0,0,2,0,0");
    }};
    td::G002* game = world.template open<td::G002>("Prefabs/G002");

    Game2() {
        world.frame(kProbe);
        world.frame(kProbe);
    }
};

template <class Store>
void frameDuringChain(benchmark::State& state) {
    bench::LoadTables();
    std::int64_t frames = 0;
    bool sank = true;
    for (auto _ : state) {
        state.PauseTiming();
        auto g = std::make_unique<Game2<Store>>();
        state.ResumeTiming();
        g->game->OnClickBox(2);
        frames += g->world.framesWhile([&] { return g->game->Model().isPlaying; }, kProbe);
        state.PauseTiming();
        // It starts at its highest: below it, it sank between the push-backs.
        sank = sank && g->game->m_map.get()->position().y < 0;
        g.reset();
        state.ResumeTiming();
    }
    if (!sank) state.SkipWithError("the board was not sinking");
    bench::ReportFrames(state, frames, "frames_per_chain");
}
void BM_Game2FrameWhileSinkingDuringMergeChain(benchmark::State& state) { frameDuringChain<engine::MemoryStore>(state); }
void BM_Game2FrameWhileSinkingDuringMergeChainOnSqlite(benchmark::State& state) {
    frameDuringChain<bench::SqliteInTemp>(state);
}
BENCHMARK(BM_Game2FrameWhileSinkingDuringMergeChain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Game2FrameWhileSinkingDuringMergeChainOnSqlite)->Unit(benchmark::kMillisecond);

}  // namespace

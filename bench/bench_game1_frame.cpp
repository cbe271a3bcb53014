// CPU time of one game-1 frame during a merge chain: behaviour updates, the
// tween step, a pointer hit test and the end-of-frame sweep (no drawing).
// Each iteration opens the screen on a fixed board, places a +1 on its
// centre (a five-cell merge, then falls, refills and whatever chain follows)
// and runs frames until the board is idle again.
#include <benchmark/benchmark.h>

#include <memory>

#include "FrameWorld.h"
#include "GameManager/Constant.h"
#include "games/game1/G001.h"
#include "games/game1/G00101.h"
#include "games/game1/M001.h"

namespace {

constexpr const char* kBoard = "1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1";
constexpr engine::Vec2 kProbe{0, 60};

struct Game1 {
    bench::FrameWorld<> world{[](engine::KeyValueStore& store) {
        store.setInt(td::Constant::LOCAL_DATA_GUIDE_GAME0102, 1);
        store.setInt(td::Constant::LOCAL_DATA_GAME_ID, 1);
        store.setString(td::Constant::LOCAL_DATA_OLD_GAME, kBoard);
        store.setString(td::Constant::LOCAL_DATA_OLD_LIFE, "1,1,1,1,1");
    }};
    td::G001* game = world.open<td::G001>("Prefabs/G001");

    Game1() {
        world.frame(kProbe);
        world.frame(kProbe);
    }
    bool busy() const { return game->Model().isPlaying || game->Model().m_heartIndex != -1; }
};

void BM_Game1FrameDuringMergeChain(benchmark::State& state) {
    bench::LoadTables();
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto g = std::make_unique<Game1>();
        auto* centre = g->game->BlockAt(12);
        state.ResumeTiming();
        g->game->OnClickBlock(centre);
        frames += g->world.framesWhile([&] { return g->busy(); }, kProbe);
        state.PauseTiming();
        g.reset();
        state.ResumeTiming();
    }
    bench::ReportFrames(state, frames, "frames_per_chain");
}
BENCHMARK(BM_Game1FrameDuringMergeChain)->Unit(benchmark::kMillisecond);

}  // namespace

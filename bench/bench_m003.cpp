// Opening game 3's selection page: the chapter model takes the chapter and
// checkpoint tables (1,500 boards).
#include <benchmark/benchmark.h>

#include "Configs/Configs.h"
#include "engine/res/Resources.h"
#include "games/game3/M003.h"

static void BM_M003LoadConfig(benchmark::State& state) {
    engine::Resources::setRoot(TD_ASSET_DIR);
    td::Configs::LoadConfig();
    for (auto _ : state) {
        td::M003 model;  // a fresh one, as each opening of the page has
        model.LoadConfig();
        benchmark::DoNotOptimize(model.GetCheckPointCount(0));
    }
}
BENCHMARK(BM_M003LoadConfig)->Unit(benchmark::kMicrosecond);

// Start-up cost of the configuration tables: reading and indexing all ten
// shipped tables (the largest is the 300 game-3 boards), as the boot does once.
#include <benchmark/benchmark.h>

#include "Configs/Configs.h"
#include "engine/res/Resources.h"

static void BM_LoadConfig(benchmark::State& state) {
    engine::Resources::setRoot(TD_ASSET_DIR);
    for (auto _ : state) {
        td::Configs::LoadConfig();
        benchmark::DoNotOptimize(td::Configs::TG00301.size());
    }
}
BENCHMARK(BM_LoadConfig)->Unit(benchmark::kMillisecond);

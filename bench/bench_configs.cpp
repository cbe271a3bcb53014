// Start-up cost of the configuration tables: reading and indexing the nine
// tables the boot reads (the largest is the 1,500 game-3 boards), as the boot
// does once; and each shipped table read by the quick scanner (with the full
// parser for what it leaves) against the full JSON parser alone.
#include <benchmark/benchmark.h>

#include <string>

#include "Configs/Configs.h"
#include "engine/res/Resources.h"

namespace {

void BM_LoadConfig(benchmark::State& state) {
    engine::Resources::setRoot(TD_ASSET_DIR);
    for (auto _ : state) {
        td::Configs::LoadConfig();
        benchmark::DoNotOptimize(td::Configs::TG003.size());
    }
}
BENCHMARK(BM_LoadConfig)->Unit(benchmark::kMillisecond);

template <class T, bool Dom>
void readTable(benchmark::State& state, const char* name) {
    engine::Resources::setRoot(TD_ASSET_DIR);
    const std::string resource = std::string("Config/") + name;
    const std::string text = engine::Resources::requireText(resource);
    for (auto _ : state) {
        auto rows = Dom ? engine::readRecordArrayDom<T>(resource, text) : engine::readRecordArray<T>(resource, text);
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

template <class T>
void registerTable(const char* name) {
    benchmark::RegisterBenchmark((std::string("BM_ReadTable/") + name).c_str(), readTable<T, false>, name)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("BM_ReadTableDom/") + name).c_str(), readTable<T, true>, name)
        ->Unit(benchmark::kMicrosecond);
}

const bool registered = [] {
    registerTable<td::TPlayer>("Player");
    registerTable<td::TLife>("Life");
    registerTable<td::TLife>("Life2");
    registerTable<td::TAchive>("Achive");
    registerTable<td::TTask>("Task");
    registerTable<td::TActivity>("Activity");
    registerTable<td::TSound>("Sound");
    registerTable<td::TLanguage>("Language");
    registerTable<td::TG003>("G003");
    registerTable<td::TG00301>("G00301");
    registerTable<td::TDaily>("Daily");
    return true;
}();

}  // namespace

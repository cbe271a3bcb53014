// One write-through store write, as the game does on every change: median and
// 99th percentile of single writes (budget: median <= 50 us, p99 <= 200 us).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/SqliteStore.h"

namespace {

namespace fs = std::filesystem;

struct BenchDir {
    fs::path path;
    BenchDir() {
        std::string tmpl = (fs::temp_directory_path() / "td-bench-XXXXXX").string();
        path = ::mkdtemp(tmpl.data());
    }
    ~BenchDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

template <class Write>
void timeWrites(benchmark::State& state, Write write) {
    BenchDir dir;
    engine::SqliteStore store(dir.path);
    // A store as the game has it: a few dozen keys already present.
    for (int i = 0; i < 40; ++i) store.setString("LocalData_Task_" + std::to_string(100100 + i), "1,0,100101,-1");
    std::vector<double> us;
    us.reserve(1 << 20);
    int i = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        write(store, i++);
        auto t1 = std::chrono::steady_clock::now();
        us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    std::sort(us.begin(), us.end());
    state.counters["median_us"] = us[us.size() / 2];
    state.counters["p99_us"] = us[std::min(us.size() - 1, us.size() * 99 / 100)];
    state.counters["max_us"] = us.back();
}

void BM_StoreWriteInt(benchmark::State& state) {
    timeWrites(state, [](engine::SqliteStore& s, int i) { s.setInt("LocalData_Diamond", i); });
}

void BM_StoreWriteFloat(benchmark::State& state) {
    timeWrites(state, [](engine::SqliteStore& s, int i) { s.setFloat("LocalData_OldPosY", i * 0.25f); });
}

// Game 2 saves its board text every frame.
void BM_StoreWriteBoardText(benchmark::State& state) {
    std::string board(35 * 6, '0');
    timeWrites(state, [&](engine::SqliteStore& s, int i) {
        board[static_cast<std::size_t>(i) % board.size()] = static_cast<char>('0' + i % 10);
        s.setString("LocalData_OldGame", board);
    });
}

BENCHMARK(BM_StoreWriteInt)->Iterations(20000);
BENCHMARK(BM_StoreWriteFloat)->Iterations(20000);
BENCHMARK(BM_StoreWriteBoardText)->Iterations(20000);

}  // namespace

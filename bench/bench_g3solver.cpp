// Game-3 board tool: time to prove a shipped board unique, per board size
// (mean over all boards of that size, and the slowest one), and time to
// generate the whole set of 300 boards.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <map>
#include <sstream>

#include "Campaign.h"
#include "MapText.h"
#include "Solver.h"

namespace {

using namespace g3gen;

// The boards of the shipped checkpoint table, by size.
const std::map<int, std::vector<Board>>& shippedBoards() {
    static const auto boards = [] {
        std::ifstream in(std::string(TD_ASSET_DIR) + "/Config/G00301.json");
        std::ostringstream text;
        text << in.rdbuf();
        std::map<int, std::vector<Board>> out;
        for (const CheckpointRecord& cp : readCheckpoints(text.str())) {
            std::string error;
            const auto pairs = parseMaps(cp.Maps, error);
            const auto sol = pairs ? linesFromPairs(cp.Row, cp.Target, *pairs, error) : std::nullopt;
            if (sol) out[cp.Row].push_back(sol->board());
        }
        return out;
    }();
    return boards;
}

void BM_ProveUnique(benchmark::State& state) {
    const auto it = shippedBoards().find(static_cast<int>(state.range(0)));
    if (it == shippedBoards().end()) {
        state.SkipWithError("no shipped board of this size");
        return;
    }
    const auto& boards = it->second;
    double worst = 0;
    for (const Board& b : boards) {
        const auto t0 = std::chrono::steady_clock::now();
        Solver solver(b);
        if (solver.count(2) != 1) state.SkipWithError("a shipped board is not unique");
        worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::size_t i = 0;
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        Solver solver(boards[i++ % boards.size()]);
        benchmark::DoNotOptimize(solver.count(2));
        nodes += solver.nodes();
    }
    state.counters["boards"] = static_cast<double>(boards.size());
    state.counters["worst_ms"] = worst;
    state.counters["nodes"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ProveUnique)->DenseRange(5, 9)->Unit(benchmark::kMillisecond);

void BM_GenerateWholeSet(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(generateCampaign(kDefaultSeed).checkpoints.size());
}
BENCHMARK(BM_GenerateWholeSet)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

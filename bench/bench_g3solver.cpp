// Game-3 board tool: time to prove one board unique, per board size, and
// time to generate the whole shipped set of 300 boards.
#include <benchmark/benchmark.h>

#include <map>

#include "Campaign.h"
#include "Solver.h"

namespace {

using namespace g3gen;

// Ten boards of each size, made with the shipped set's specs and seeds.
const std::vector<Board>& boardsOfSize(int size) {
    static std::map<int, std::vector<Board>> cache;
    auto& boards = cache[size];
    if (boards.empty())
        for (const CheckpointPlan& p : checkpointPlan()) {
            if (p.spec.size != size || p.id == kFirstCheckpointId || boards.size() == 10) continue;
            boards.push_back(Generator::generate(p.spec, boardSeed(kDefaultSeed, p.id))->board());
        }
    return boards;
}

void BM_ProveUnique(benchmark::State& state) {
    const auto& boards = boardsOfSize(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        Solver solver(boards[i++ % boards.size()]);
        if (solver.count(2) != 1) state.SkipWithError("board is not unique");
        nodes += solver.nodes();
    }
    state.counters["nodes/board"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ProveUnique)->DenseRange(5, 9)->Unit(benchmark::kMillisecond);

// The slowest board of each size matters more than the mean.
void BM_ProveUniqueWorst(benchmark::State& state) {
    const auto& boards = boardsOfSize(static_cast<int>(state.range(0)));
    for (auto _ : state)
        for (const Board& b : boards) {
            Solver solver(b);
            benchmark::DoNotOptimize(solver.count(2));
        }
    state.SetLabel("all ten boards of this size per iteration");
}
BENCHMARK(BM_ProveUniqueWorst)->Arg(9)->Unit(benchmark::kMillisecond);

void BM_GenerateWholeSet(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(generateCampaign(kDefaultSeed).checkpoints.size());
}
BENCHMARK(BM_GenerateWholeSet)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

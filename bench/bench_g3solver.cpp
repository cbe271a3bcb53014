// Game-3 board tool: time to prove a board unique, per board size.
// - BM_ProveUnique: the shipped boards (5 x 5 to 15 x 15), mean over all
//   boards of a size, and the slowest one.
// - BM_HardBoards: the hard boards of tools/g3gen/bench (10 x 10 to
//   14 x 14, made by `g3gen hard`); every iteration decides each board of
//   the size once; the counters give each board's median over iterations,
//   the median of those and the slowest, in wall-clock and in CPU time (on
//   a loaded machine the two differ).
// - BM_ColourfulBoards: the same over tools/g3gen/bench/colours (12 x 12 to
//   15 x 15, 16 to 26 colours).
// - BM_GenerateChapter: generating chapter 311 (thirty 10 x 10 boards) on one thread.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "BoardText.h"
#include "Campaign.h"
#include "MapText.h"
#include "Solver.h"

namespace {

using namespace g3gen;

double msSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return 1e3 * static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_nsec);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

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

// The boards of a folder of text boards, by size, in file name order.
std::map<int, std::vector<Board>> boardFiles(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> files;
    for (const auto& f : std::filesystem::directory_iterator(dir))
        if (f.path().extension() == ".txt") files.push_back(f.path());
    std::sort(files.begin(), files.end());
    std::map<int, std::vector<Board>> out;
    for (const auto& path : files) {
        std::ifstream in(path);
        std::ostringstream text;
        text << in.rdbuf();
        std::string error;
        if (const auto b = parseBoardText(text.str(), error)) out[b->size].push_back(*b);
    }
    return out;
}

// The hard boards (few colours for their size), and boards of 16 to 26 colours.
const std::map<int, std::vector<Board>>& hardBoards() {
    static const auto boards = boardFiles(G3GEN_BENCH_BOARDS);
    return boards;
}
const std::map<int, std::vector<Board>>& colourfulBoards() {
    static const auto boards = boardFiles(std::filesystem::path(G3GEN_BENCH_BOARDS) / "colours");
    return boards;
}

// The boards of the benchmark's size, or null (the benchmark skipped) when
// there are none.
const std::vector<Board>* boardsOfSize(const std::map<int, std::vector<Board>>& all, benchmark::State& state) {
    const auto it = all.find(static_cast<int>(state.range(0)));
    if (it != all.end()) return &it->second;
    state.SkipWithError("no board of this size");
    return nullptr;
}

void BM_ProveUnique(benchmark::State& state) {
    const auto* found = boardsOfSize(shippedBoards(), state);
    if (!found) return;
    const auto& boards = *found;
    double worst = 0;
    for (const Board& b : boards) {
        const auto t0 = std::chrono::steady_clock::now();
        Solver solver(b);
        if (solver.count(2) != 1) state.SkipWithError("a shipped board is not unique");
        worst = std::max(worst, msSince(t0));
    }
    std::size_t i = 0;
    for (auto _ : state) {
        Solver solver(boards[i++ % boards.size()]);
        benchmark::DoNotOptimize(solver.count(2));
    }
    state.counters["boards"] = static_cast<double>(boards.size());
    state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_ProveUnique)->DenseRange(5, 15)->Unit(benchmark::kMillisecond);

void decideEach(benchmark::State& state, const std::map<int, std::vector<Board>>& set) {
    const auto* found = boardsOfSize(set, state);
    if (!found) return;
    const auto& boards = *found;
    std::vector<std::vector<double>> wall(boards.size()), cpu(boards.size());
    for (auto _ : state) {
        for (std::size_t b = 0; b < boards.size(); ++b) {
            const auto t0 = std::chrono::steady_clock::now();
            const double c0 = cpuMs();
            Solver solver(boards[b]);
            if (solver.count(2) != 1) state.SkipWithError("a benchmark board is not unique");
            cpu[b].push_back(cpuMs() - c0);
            wall[b].push_back(msSince(t0));
        }
    }
    auto report = [&](const std::vector<std::vector<double>>& times, const std::string& name) {
        std::vector<double> perBoard;
        for (const auto& t : times) perBoard.push_back(median(t));
        state.counters[name + "median_ms"] = median(perBoard);
        state.counters[name + "max_ms"] = *std::max_element(perBoard.begin(), perBoard.end());
    };
    state.counters["boards"] = static_cast<double>(boards.size());
    report(wall, "");
    report(cpu, "cpu_");
}
void BM_HardBoards(benchmark::State& state) { decideEach(state, hardBoards()); }
BENCHMARK(BM_HardBoards)->DenseRange(10, 14)->Unit(benchmark::kMillisecond);
void BM_ColourfulBoards(benchmark::State& state) { decideEach(state, colourfulBoards()); }
BENCHMARK(BM_ColourfulBoards)->DenseRange(12, 15)->Unit(benchmark::kMillisecond);

void BM_GenerateChapter(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(generateChapter(generatedChapters().front(), kDefaultSeed, 1).size());
}
BENCHMARK(BM_GenerateChapter)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

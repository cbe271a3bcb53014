// The SQLite store as the game uses it. Writes: median and 99th percentile of
// single write-through writes and of a step's batch (budget: median <= 50 us,
// p99 <= 200 us); every iteration writes a value that differs from the stored
// one, and the store's commit count must grow by one per iteration, or the
// benchmark fails (the store skips writes that change nothing).
// Open: the start's open of a store as a played game leaves it, beside the
// cost of its integrity check on a connection of its own.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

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
using Clock = std::chrono::steady_clock;

struct BenchDir {
    fs::path path;
    BenchDir() {
        engine::Log::setQuiet(true);
        std::string tmpl = (fs::temp_directory_path() / "td-bench-XXXXXX").string();
        path = ::mkdtemp(tmpl.data());
    }
    ~BenchDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// The keys a game has after some play: the profile, a saved game-1 run, the
// daily tasks, the achievement chains and the game-3 chapter records.
void fillLikeAPlayedGame(engine::SqliteStore& store) {
    auto batch = store.batch();
    for (const char* key : {"LocalData_InitTime", "LocalData_Timer", "LocalData_LastLogin"})
        store.setString(key, "2026-01-01");
    for (const char* key : {"LocalData_Diamond", "LocalData_Lv", "LocalData_Exp", "LocalData_GameId",
                            "LocalData_FirstGame", "LocalData_IsFirstFinish", "LocalData_SerialLogin",
                            "LocalData_guide_game01", "LocalData_guide_game0102", "LocalData_guide_game02"})
        store.setInt(key, 3);
    store.setString("LocalData_OldGame", std::string(35 * 6, '2'));
    store.setString("LocalData_OldLife", "2,4,8,2,2");
    store.setString("LocalData_OldScore", "120,0,0");
    store.setString("LocalData_Record_Score", "540,880,12");
    store.setString("LocalData_SignData", "1,1,1,0,0,0,0");
    for (int id = 100101; id <= 100105; ++id) store.setString("LocalData_Task_" + std::to_string(id), "1,3,100101,0");
    for (int type = 1; type <= 6; ++type) store.setString("LocalData_Achive_" + std::to_string(type), "1,30,2,0");
    for (int chapter = 301; chapter <= 310; ++chapter)
        store.setString("LocalData_G003_Record_Score_" + std::to_string(chapter), "12");
}

void reportPercentiles(benchmark::State& state, std::vector<double>& us) {
    std::sort(us.begin(), us.end());
    state.counters["median_us"] = us[us.size() / 2];
    state.counters["p99_us"] = us[std::min(us.size() - 1, us.size() * 99 / 100)];
    state.counters["max_us"] = us.back();
}

// `write(store, i)` must commit exactly one transaction that changes the file.
template <class Write>
void timeCommits(benchmark::State& state, Write write) {
    BenchDir dir;
    engine::SqliteStore store(dir.path);
    fillLikeAPlayedGame(store);
    const std::uint64_t before = store.commits();
    std::vector<double> us;
    us.reserve(1 << 20);
    int i = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        write(store, i++);
        const auto t1 = Clock::now();
        us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    const std::uint64_t commits = store.commits() - before;
    state.counters["commits"] = static_cast<double>(commits);
    if (commits != static_cast<std::uint64_t>(i)) {
        state.SkipWithError("an iteration did not commit exactly one change");
        return;
    }
    reportPercentiles(state, us);
}

void BM_StoreWriteInt(benchmark::State& state) {
    timeCommits(state, [](engine::SqliteStore& s, int i) { s.setInt("LocalData_Diamond", 1000 + i); });
}

void BM_StoreWriteFloat(benchmark::State& state) {
    timeCommits(state, [](engine::SqliteStore& s, int i) { s.setFloat("LocalData_OldPosY", 1 + i * 0.25f); });
}

// The next board text: one cell's digit moves on, so no two in a row are equal.
void stepBoard(std::string& board, int i) {
    char& cell = board[static_cast<std::size_t>(i) % board.size()];
    cell = cell == '9' ? '0' : static_cast<char>(cell + 1);
}

// Game 2 saves its board text every frame.
void BM_StoreWriteBoardText(benchmark::State& state) {
    std::string board(35 * 6, '0');
    timeCommits(state, [&](engine::SqliteStore& s, int i) {
        stepBoard(board, i);
        s.setString("LocalData_OldGame", board);
    });
}

// A game-1 drop: board, score and experience in one batch.
void BM_StoreWriteStepBatch(benchmark::State& state) {
    std::string board(35 * 6, '0');
    timeCommits(state, [&](engine::SqliteStore& s, int i) {
        auto batch = s.batch();
        stepBoard(board, i);
        s.setString("LocalData_OldGame", board);
        s.setString("LocalData_OldScore", std::to_string(i) + ",0,0");
        s.setInt("LocalData_Exp", i);
    });
}

BENCHMARK(BM_StoreWriteInt)->Iterations(20000);
BENCHMARK(BM_StoreWriteFloat)->Iterations(20000);
BENCHMARK(BM_StoreWriteBoardText)->Iterations(20000);
BENCHMARK(BM_StoreWriteStepBatch)->Iterations(20000);

// A folder holding the store of a played game, closed as the game closes it.
struct PlayedStore {
    BenchDir dir;
    std::size_t keys = 0;
    PlayedStore() {
        engine::SqliteStore store(dir.path);
        fillLikeAPlayedGame(store);
        keys = store.dump().size();
    }
    fs::path file() const { return dir.path / engine::SqliteStore::kFileName; }
};

// The start's open (checks, load into the mirror, checkpoint thread) and close.
void BM_StoreOpen(benchmark::State& state) {
    PlayedStore played;
    std::size_t keys = 0;
    for (auto _ : state) {
        engine::SqliteStore store(played.dir.path);
        keys = store.dump().size();
    }
    if (keys != played.keys) state.SkipWithError("the open did not load the played store");
}

// One integrity check on a fresh connection to the played store, as the
// open runs it (the connection's open, its schema read and close are not timed). Its share of
// BM_StoreOpen is what the open would save without it.
void BM_StoreIntegrityCheck(benchmark::State& state, const char* pragma) {
    PlayedStore played;
    bool sound = true;
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(played.file().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        // The schema is read before the check, as the open needs it anyway.
        sqlite3_exec(db, "SELECT 1 FROM sqlite_schema", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        const auto t0 = Clock::now();
        sqlite3_prepare_v2(db, pragma, -1, &st, nullptr);
        sound = sqlite3_step(st) == SQLITE_ROW && std::string_view(
                    reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "ok" && sound;
        sqlite3_finalize(st);
        const auto t1 = Clock::now();
        sqlite3_close(db);
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    if (!sound) state.SkipWithError("the check did not pass the played store");
}

BENCHMARK(BM_StoreOpen)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StoreIntegrityCheck, quick_check, "PRAGMA quick_check")->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StoreIntegrityCheck, integrity_check, "PRAGMA integrity_check(1)")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

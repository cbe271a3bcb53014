// The restore of a saved game-1 or game-2 run from arbitrary board, incoming
// and score texts, then a few turns on whatever was restored: every board the
// models accept must play on without a crash or a wrapped number.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

#include "games/game1/M001.h"
#include "games/game2/M002.h"
#include "tests/fuzz/FuzzCore.h"

namespace {

void require(bool ok) {
    if (!ok) __builtin_trap();
}

// Runs a merge chain to its end, as the controller would after each animation.
template <class Model>
void settle(Model& m) {
    for (int step = 0; step < 100 && m.isPlaying; ++step) {
        m.isPlaying = false;
        m.Down();
        m.AutoDelete();
    }
}

void play(td::M001& m, FuzzedDataProvider& in) {
    m.Start();
    settle(m);
    for (int turn = 0; turn < 6; ++turn) {
        const int cell = in.ConsumeIntegralInRange(0, 24);
        const int v = m.GetBlood();
        if (v == 0) break;
        m.AddNumber(cell, v);
        m.Delete(cell);
        if (m.isPlaying) m.AddLife();
        settle(m);
    }
    for (int i = 0; i < 25; ++i) require(m.GetNumber(i) >= 0);
    require(m.m_score >= 0);
}

void play(td::M002& m, FuzzedDataProvider& in) {
    m.Start();
    settle(m);
    for (int turn = 0; turn < 6; ++turn) {
        const int col = in.ConsumeIntegralInRange(0, 4);
        const int row = m.AddBock(col);
        if (row < 0) break;
        m.Delete(td::M002::GetIndex(row, col));
        settle(m);
        m.AddLife();
    }
    for (int i = 0; i < 35; ++i) require(m.GetNumber(i) >= 0 && m.GetNumber(i) <= (1 << 20));
    require(m.m_score >= 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace td;
    FuzzedDataProvider in(data, size);
    fuzz::FuzzCore core(in.ConsumeIntegral<unsigned>());
    const bool game2 = in.ConsumeBool();
    core.store.setInt("LocalData_guide_game0102", 1);
    core.store.setInt("LocalData_guide_game02", 1);
    core.store.setInt("LocalData_GameId", game2 ? 2 : 1);
    core.store.setString("LocalData_OldScore", in.ConsumeRandomLengthString(40));
    core.store.setString("LocalData_OldLife", in.ConsumeRandomLengthString(60));
    core.store.setString("LocalData_OldGame", in.ConsumeRandomLengthString(400));
    TaskData::Initialize();
    AchiveData::Initialize();
    GM::GetInstance().Init();
    auto draw = [&core](int lo, int hi) { return core.draw(lo, hi); };
    if (game2) {
        M002 m(draw);
        play(m, in);
    } else {
        M001 m(draw);
        play(m, in);
    }
    return 0;
}

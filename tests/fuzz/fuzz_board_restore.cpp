// The restore of a saved game-1 or game-2 run from arbitrary board, incoming
// and score texts, then a few turns on whatever was restored: every board the
// models accept must play on without a crash or a wrapped number. The same
// for a saved game-3 board text: whatever the model accepts plays on with
// touches, hints and undo, and its lines always follow the rules.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "games/game1/M001.h"
#include "games/game2/M002.h"
#include "games/game3/M00301.h"
#include "games/game3/SavedBoard.h"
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

// Every state of the game-3 board is lines the rules allow: the letters it
// saves read back onto the board.
void requireLegalLines(td::M00301& m) {
    td::SavedBoard::Cells copy = m.m_maps;
    require(td::SavedBoard::Apply(td::SavedBoard::LinesOf(m.m_maps), copy));
}

// A saved board in the saved text's form, its letters drawn from the input
// (most of them break the rules), or any text at all.
std::string savedBoardText(int checkpoint, FuzzedDataProvider& in) {
    if (in.ConsumeBool()) return in.ConsumeRandomLengthString(600);
    const td::TG00301* board = td::Configs::Checkpoints().find(checkpoint);
    const int cells = board ? board->Row * board->Col : 25;
    auto letters = [&] {
        std::string out;
        for (int i = 0; i < cells; ++i) out += "......urdl"[in.ConsumeIntegralInRange(0, 9)];
        return out;
    };
    std::string text = std::to_string(checkpoint) + ";" + std::to_string(in.ConsumeIntegralInRange(-1, 4)) + ";" +
                       (in.ConsumeBool() ? "1" : "0") + ";0;" + std::to_string(in.ConsumeIntegralInRange(0, 5)) + ";" +
                       letters() + ";";
    for (int k = in.ConsumeIntegralInRange(0, 3); k > 0; --k) text += letters() + (k > 1 ? "," : "");
    return text;
}

void play(td::M00301& m, FuzzedDataProvider& in) {
    const int checkpoint = 30001 + in.ConsumeIntegralInRange(0, 9);
    td::StoreText::Store().setString(td::SavedBoard::LOCALDATA_KEY, savedBoardText(checkpoint, in));
    td::GM::GetInstance().AddDiamond(1000, false);
    m.ResumeGame(checkpoint);
    requireLegalLines(m);
    const float half = td::M00301::MAP_WIDTH / 2;
    auto pos = [&] { return td::M00301::Pos{in.ConsumeFloatingPointInRange(-half, half), in.ConsumeFloatingPointInRange(-half, half)}; };
    for (int turn = 0; turn < 12 && in.remaining_bytes() > 0; ++turn) {
        switch (in.ConsumeIntegralInRange(0, 3)) {
            case 0: {
                int ref = m.CheckClickPos(pos());
                for (int k = in.ConsumeIntegralInRange(0, 6); k > 0 && ref != -1; --k)
                    if (const int r = m.CheckDropPos(ref, pos()); r != -1) ref = r;
                m.CheckUpPos(pos());
                m.EndTouch();
                break;
            }
            case 1: m.GetPrompted(); break;
            default: m.Undo(); break;
        }
        requireLegalLines(m);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace td;
    FuzzedDataProvider in(data, size);
    fuzz::FuzzCore core(in.ConsumeIntegral<unsigned>());
    const int game = in.ConsumeIntegralInRange(1, 3);
    core.store.setInt("LocalData_guide_game0102", 1);
    core.store.setInt("LocalData_guide_game02", 1);
    core.store.setInt("LocalData_GameId", game);
    core.store.setString("LocalData_OldScore", in.ConsumeRandomLengthString(40));
    core.store.setString("LocalData_OldLife", in.ConsumeRandomLengthString(60));
    core.store.setString("LocalData_OldGame", in.ConsumeRandomLengthString(400));
    TaskData::Initialize();
    AchiveData::Initialize();
    GM::GetInstance().Init();
    auto draw = [&core](int lo, int hi) { return core.draw(lo, hi); };
    if (game == 3) {
        M00301 m;
        play(m, in);
    } else if (game == 2) {
        M002 m(draw);
        play(m, in);
    } else {
        M001 m(draw);
        play(m, in);
    }
    return 0;
}

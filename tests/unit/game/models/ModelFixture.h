#pragma once
// A fresh core for model tests, with small tables: every task and every
// achievement chain exists with targets far away, levels need much
// experience, and draws can be scripted.
#include <deque>
#include <string>
#include <vector>

#include "games/common/sDropData.h"
#include "unit/game/core/CoreFixture.h"

namespace td::test {

// Hands out the queued values in order; an empty queue answers `lo`.
struct ScriptedDraw {
    std::deque<int> values;
    std::vector<std::pair<int, int>> asked;  // (lo, hi) of every draw

    int operator()(int lo, int hi) {
        asked.emplace_back(lo, hi);
        if (values.empty()) return lo;
        const int v = values.front();
        values.pop_front();
        EXPECT_TRUE(v >= lo && v <= hi) << v << " outside [" << lo << ", " << hi << "]";
        return v;
    }
};

class ModelFixture : public CoreFixture {
protected:
    ModelFixture() {
        levels(std::vector<int>(10, 100000));
        tasks({{100101, 1000, 10, "T1"}, {100102, 1000, 10, "T2"}, {100103, 1000, 10, "T3"},
               {100104, 1000, 10, "T4"}, {100105, 1000, 10, "T5"}});
        std::vector<TAchive> chains;
        for (int type = 1; type <= 6; ++type) chains.push_back({type * 10000 + 1, type, 0, 100000, 10, "A", "B"});
        achives(chains);
        TaskData::Initialize();
        AchiveData::Initialize();
        GM::GetInstance().Init();
    }

    static int task(int id) { return TaskData::GetInstance().Get(id).value; }
    static int chain(int type) { return AchiveData::GetInstance().Get(type).value; }
    static void lifes(const std::vector<TLife>& rows) { Configs::Fill(Configs::TLifes, rows); }
    static void lifes2(const std::vector<TLife>& rows) { Configs::Fill(Configs::TLifes2, rows); }

    // Cells of a board written top row first, as it looks on screen (games 1 and 2).
    template <class Model>
    static void setBoard(Model& m, const std::vector<std::vector<int>>& rowsTopFirst) {
        const int rows = static_cast<int>(rowsTopFirst.size());
        for (int line = 0; line < rows; ++line)
            for (int c = 0; c < static_cast<int>(rowsTopFirst[line].size()); ++c) m.setNumber(rows - 1 - line, c, rowsTopFirst[line][c]);
    }

    ScriptedDraw draws;
};

// Games 1 and 2: the board model's merge, drop and new-highest callbacks,
// recorded in order as "delete:<target>", "drop" and "max:<n>".
class BoardModelFixture : public ModelFixture {
protected:
    template <class Model>
    void record(Model& m) {
        m.DoDeleteHandle.add([this](const std::vector<int>& list, int target) {
            events.push_back("delete:" + std::to_string(target));
            lastGroup = list;
        });
        m.DoDropHandle.add([this](const std::vector<sDropData>& moves, const std::vector<int>& refills) {
            events.push_back("drop");
            lastMoves = moves;
            lastRefills = refills;
        });
        m.DoCompMaxNumber.add([this](int n) { events.push_back("max:" + std::to_string(n)); });
    }

    std::vector<std::string> events;
    std::vector<int> lastGroup;
    std::vector<sDropData> lastMoves;
    std::vector<int> lastRefills;
};

}  // namespace td::test

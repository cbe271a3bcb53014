// Each step of a board game's chain is one saved state and so one store
// commit, whatever it credits: the landing with its merge, score,
// experience and the shot's daily count, every merge, fall, heart, coin and
// prop step, a level gained on the way, a task or chain reaching its target.
// (That a whole frame is one commit is FrameCommitsTest's; here the steps
// run outside any frame, as the soak and the benchmarks run them.)
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/res/Resources.h"
#include "unit/game/models/ModelDriver.h"
#include "unit/game/models/ModelFixture.h"

namespace td::test {
namespace {

class StepCommitsTest : public ModelFixture {
protected:
    StepCommitsTest() {
        engine::Resources::setRoot(TD_ASSET_DIR);
        Configs::LoadLifes();
        Configs::LoadLifes2();
        // Levels, tasks and chains reach their targets often during play.
        levels(std::vector<int>(20, 40));
        tasks({{100101, 30, 10, "T1"}, {100102, 20, 10, "T2"}, {100103, 7, 10, "T3"},
               {100104, 64, 10, "T4"}, {100105, 3, 10, "T5"}});
        std::vector<TAchive> chains;
        for (int type = 1; type <= 6; ++type) chains.push_back({type * 10000 + 1, type, 0, 12, 10, "A", "B"});
        achives(chains);
        GM::GetInstance().AddDiamond(1'000'000, false);
    }
    int roll(int lo, int hi) { return seeded.range(lo, hi); }

    // Notes the commits since the last step under the step's name, and
    // fails a step that made more than one.
    std::function<void(const char*)> tally() {
        last_ = store.commits();
        return [this](const char* step) {
            const auto n = store.commits() - last_;
            last_ = store.commits();
            if (n > 1) ADD_FAILURE() << step << " made " << n << " commits";
            if (n == 1) committed.insert(step);
        };
    }
    void expectCommitted(const std::vector<std::string>& steps) const {
        for (const std::string& s : steps) EXPECT_TRUE(committed.count(s)) << s << " never saved";
    }
    static bool anyReached(int from, int to, bool chains) {
        for (int id = from; id <= to; ++id)
            if ((chains ? AchiveData::GetInstance().Get(id) : TaskData::GetInstance().Get(id)).status == -2) return true;
        return false;
    }

    std::set<std::string> committed;  // the steps seen making one commit
    engine::Random seeded{20270102};

private:
    std::uint64_t last_ = 0;
};

// A game-1 drop saved its board, score and experience, then the shot's daily
// count in a commit of its own. Drops, merges, falls, hearts, props, refills
// and new boards, with levels gained and targets reached on the way.
TEST_F(StepCommitsTest, GameOneDropWasTwoCommits) {
    store.setInt("LocalData_guide_game0102", 1);
    M001 m([this](int lo, int hi) { return roll(lo, hi); });
    const auto note = tally();
    Game1Driver driver(m, note);
    m.Start();
    note("Start");
    int merges = 0;
    for (int turn = 0; turn < 600; ++turn) {
        if (m.IsGameOver()) {
            m.FillLife(false);
            note("FillLife");
        }
        const int cell = roll(0, 24);
        merges += roll(1, 10) == 1 ? driver.useProp(roll(1, 3), cell) : driver.place(cell);
    }
    m.StartNewGame();
    note("StartNewGame");
    EXPECT_GT(merges, 100);
    expectCommitted({"Start", "Land", "AfterMergeShown", "AfterFallShown", "AfterHeartShown", "Use",
                     "AfterClearShown", "FillLife", "StartNewGame"});
    EXPECT_GT(GM::GetInstance().Lv(), 1);
    EXPECT_TRUE(anyReached(100101, 100103, false));
    EXPECT_TRUE(anyReached(1, 6, true));
}

TEST_F(StepCommitsTest, GameTwoStepsCommitOnceEach) {
    store.setInt("LocalData_guide_game02", 1);
    M002 m([this](int lo, int hi) { return roll(lo, hi); });
    const auto note = tally();
    Game2Driver driver(m, note);
    m.Start();
    note("Start");
    for (int shot = 0; shot < 800; ++shot) {
        const int col = roll(0, 4);
        if (driver.shoot(col) >= 0) continue;
        if (roll(0, 1)) {
            driver.clearForContinue(M002::GetIndex(0, col));
        } else {
            m.StartNewGame();
            note("StartNewGame");
        }
    }
    expectCommitted({"Start", "Land", "AfterMergeShown", "AfterFallShown", "ClearForContinue", "StartNewGame"});
    EXPECT_GT(GM::GetInstance().Lv(), 1);
    EXPECT_TRUE(anyReached(1, 6, true));
}

// The counters' own steps, also where no game step holds them in a batch: a
// count that reaches its target saved the count, then the state; experience
// over several levels saved itself, each level's chain count and the level.
TEST_F(StepCommitsTest, CountReachingItsTargetWasTwoCommits) {
    struct Case {
        const char* name;
        std::function<void()> step;
        std::function<bool()> reached;
    };
    const Case cases[] = {
        {"a task count", [] { TaskData::GetInstance().Add(100105, 3, true); },
         [] { return TaskData::GetInstance().Get(100105).status == -2; }},
        {"a task set", [] { TaskData::GetInstance().Add(100103, 9, false); },
         [] { return TaskData::GetInstance().Get(100103).status == -2; }},
        {"a chain count", [] { AchiveData::GetInstance().Add(2, 12, true); },
         [] { return AchiveData::GetInstance().Get(2).status == -2; }},
        {"experience over three levels", [] { GM::GetInstance().AddExp(130); },
         [] { return GM::GetInstance().Lv() == 4 && AchiveData::GetInstance().Get(1).value == 4; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = store.commits();
        c.step();
        EXPECT_EQ(store.commits() - before, 1u);
        EXPECT_TRUE(c.reached());
    }
}

}  // namespace
}  // namespace td::test

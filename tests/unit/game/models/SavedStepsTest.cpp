// Steps of the board games and of the start that write several keys are one
// saved state: a crash at any of their commits leaves all of the step or
// none of it.
#include <functional>
#include <string>
#include <vector>

#include "GameManager/BootSequence.h"
#include "engine/res/Resources.h"
#include "unit/game/core/CrashStates.h"
#include "unit/game/models/BothBoards.h"
#include "unit/game/models/ModelDriver.h"

namespace td::test {
namespace {

constexpr const char* kBoard1 = "1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1";
constexpr const char* kBoard2 = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2,4";

class SavedStepsTest : public BothBoardsFixture {
protected:
    void savedRun(int gameId, const char* board, const char* life, const char* score) {
        store.setInt("LocalData_guide_game0102", 1);
        store.setInt("LocalData_guide_game02", 1);
        store.setInt("LocalData_GameId", gameId);
        store.setString("LocalData_OldGame", board);
        store.setString("LocalData_OldLife", life);
        store.setString("LocalData_OldScore", score);
    }
};

// A crash between the saved board and its game id, or between the board and
// its score, resumed a board with another run's score or none at all.
TEST_F(SavedStepsTest, KillInsideAGameSaveKeepsAllOrNone) {
    struct Case {
        const char* name;
        int savedGame;
        const char* board;
        std::function<void()> step;
    };
    const Case cases[] = {
        {"game 1 resumes a saved run", 1, kBoard1, [this] { game1.Start(); }},
        {"game 1 starts over a run of game 2", 2, kBoard2, [this] { game1.Start(); }},
        {"game 1 new game", 1, kBoard1, [this] { game1.StartNewGame(); }},
        {"game 2 resumes a saved run", 2, kBoard2, [this] { game2.Start(); }},
        {"game 2 new game", 2, kBoard2, [this] { game2.StartNewGame(); }},
        {"a save of both texts and the position", 1, kBoard1,
         [] { GM::GetInstance().SaveGame("2,4", "2,2", 1.5f, -3.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        savedRun(c.savedGame, c.board, "2,2,2,2,2", "340,520,0");
        GM::GetInstance().LoadLocalData();
        expectOneSavedState(store, c.step);
    }
}

// A merge credited its score, record, experience, task and chain counters
// and then saved the board, each write in its own commit: a crash among them
// kept credits for a merge whose board was never saved. A prop's price, its
// count and its board went the same way.
TEST_F(SavedStepsTest, KillInsideAMergeOrAPropKeepsAllOrNone) {
    struct Case {
        const char* name;
        int savedGame;
        const char* board;
        std::function<void()> arrange, step;
    };
    const Case cases[] = {
        {"game 1 merge", 1, kBoard1,
         [this] {
             game1.Start();
             game1.setNumber(11, 1);
             game1.setNumber(13, 1);
         },
         [this] { game1.Delete(12); }},
        {"game 1 prop", 1, kBoard1,
         [this] {
             game1.Start();
             game1.m_curPropId = 2;
         },
         [this] { game1.Use(12); }},
        {"game 2 merge", 2, kBoard2,
         [this] {
             game2.Start();
             game2.setNumber(33, 4);  // beside the saved 4
         },
         [this] { game2.Delete(34); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        savedRun(c.savedGame, c.board, "2,2,2,2,2", "340,520,0");
        GM::GetInstance().LoadLocalData();
        c.arrange();
        expectOneSavedState(store, c.step);
    }
}

// A chain ends with its coin roll, after the last merge has been shown and
// its column closed up. A kill in between restored a settled board whose
// chain never made that roll: the saved draws stayed one behind and every
// later incoming number differed from the uninterrupted run's. A prop's
// chain went the same way.
TEST_F(SavedStepsTest, KillAtAnyCommitOfAChainGoesOnAsTheUninterruptedRun) {
    struct Case {
        const char* name;
        const char* board;  // row 0 first
        std::function<void(Game2Driver&)> step;
    };
    const Case cases[] = {
        // Column 1 holds 8, 2, 4 from the top, column 2 a 2, column 4 16 over
        // 32: a 2 up column 2 merges three 2s into an 8, which merges with
        // the 8 beside it once the columns have closed up.
        {"a shot that merges twice", "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,4,0,0,0,0,2,0,0,32,0,8,2,0,16",
         [](Game2Driver& d) { d.shoot(2); }},
        // The hammer on row 4 clears rows 4 to 6; the 8s of row 3 close up
        // side by side and merge.
        {"the hammer, then a merge", "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,8,8,0,0,0,16,32,0,0,0,2,4,0,0,0,4,2,0,0,0",
         [](Game2Driver& d) { d.useProp(2, M002::GetIndex(4, 0)); }},
    };
    const char* runKeys[] = {"LocalData_OldGame", "LocalData_OldLife", "LocalData_OldScore", M002::LOCALDATA_COINKEY,
                             M002::LOCALDATA_DRAWSKEY, M002::LOCALDATA_CHAINKEY};
    Configs::Fill(Configs::TLifes2, std::vector<TLife>{{1, 2, 1}, {2, 4, 1}, {3, 8, 1}, {4, 16, 1}});
    // Restarted on the store as it is: the run goes on from there (a run
    // saved mid-chain plays its chain out first), then shoots twice more.
    auto restartAndPlayOn = [&](const nlohmann::json& state) {
        restoreState(store, state);
        GM::GetInstance().LoadLocalData();
        M002 m;
        m.Start();
        Game2Driver d(m);
        d.resume();
        d.shoot(3);
        d.shoot(0);
        nlohmann::json run;
        for (const char* key : runKeys) run[key] = store.dump()[key];
        return run;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        savedRun(2, c.board, "0,0,2,0,0", "0,0,0");
        store.setString(M002::LOCALDATA_DRAWSKEY, "777,0");
        store.setInt(M002::LOCALDATA_COINKEY, -1);
        GM::GetInstance().LoadLocalData();
        const nlohmann::json before = store.dump();
        std::vector<nlohmann::json> states;
        {
            M002 m;
            m.Start();
            Game2Driver d(m);
            states = crashStates(store, [&] { c.step(d); });
        }
        ASSERT_GE(states.size(), 4u) << "a chain of a merge, a closing up, another merge and the coin roll";
        // The uninterrupted run: the chain's last state, then the same two shots.
        const nlohmann::json whole = restartAndPlayOn(states.back());
        for (std::size_t k = 0; k < states.size(); ++k) {
            EXPECT_EQ(restartAndPlayOn(states[k]), whole) << "killed after commit " << k << " of " << states.size();
        }
        restoreState(store, before);
    }
}

// The first start's keys were written one by one: a crash among them left a
// store without its install date but with today's day-change date.
TEST_F(SavedStepsTest, KillInsideTheStartKeepsAllOrNone) {
    engine::Resources::setRoot(TD_ASSET_DIR);
    for (const char* when : {"2024-03-05 10:00:00", "2024-03-06 10:00:00", "2024-03-09 10:00:00"}) {
        SCOPED_TRACE(when);
        resetCore();
        clock.set(at(when));
        expectOneSavedState(store, [] { BootSequence::Run(nullptr); });
        expectOneSavedState(store, [] { GlobalTimer::GetInstance().Update(1.0f / 60); });
    }
}

}  // namespace
}  // namespace td::test

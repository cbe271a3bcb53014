// Numbers that come from the store feed sums and merges: a value near the
// int range (damaged, or grown over years) must saturate instead of wrapping
// around and being saved so, and a saved run that cannot be shown starts over
// cleanly.
#include <array>
#include <climits>
#include <functional>
#include <string>

#include "unit/engine/core/LogCapture.h"
#include "unit/game/models/BothBoards.h"

namespace td::test {
namespace {

constexpr int kLargestTile2 = 1 << 20;

// A saved board of n cells, all empty but the last.
std::string boardEndingIn(int n, int last) {
    std::string s;
    for (int i = 0; i < n - 1; ++i) s += "0,";
    return s + std::to_string(last);
}

using StoredNumbersTest = BothBoardsFixture;

// exp += value with a stored 2147483646 saved -2147483640; the game score, the
// diamonds and the sign-in day overflowed the same way.
TEST_F(StoredNumbersTest, CountersFedByStoredValuesSaturate) {
    struct Case {
        const char* name;
        std::function<void()> arrange, act;
        std::function<bool()> sound;
    };
    GM& gm = GM::GetInstance();
    const Case cases[] = {
        {"experience",
         [&] { store.setInt("LocalData_Exp", INT_MAX - 1); },
         [&] { gm.AddExp(10); },
         [&] { return gm.Exp() >= 0 && store.getInt("LocalData_Exp") >= 0 && gm.Lv() > 1; }},
        {"diamonds",
         [&] { store.setInt("LocalData_Diamond", INT_MAX - 100); },
         [&] { gm.AddDiamond(240, false); },
         [&] { return store.getInt("LocalData_Diamond") == INT_MAX; }},
        {"game score",
         [&] { game1.m_score = INT_MAX - 5; },
         [&] { game1.AddScore(3); },
         [&] { return game1.m_score == INT_MAX; }},
        {"game score from the largest game-2 points",
         [&] { game2.m_score = INT_MAX - 5; },
         [&] { game2.AddScore(INT_MAX / 4); },
         [&] { return game2.m_score == INT_MAX; }},
        // Wrapped to INT_MIN and happened to restart the series: undefined
        // behaviour that the sanitizer build stops at.
        {"sign-in day",
         [&] {
             store.setInt("LocalData_SerialLogin", INT_MAX);
             store.setString("LocalData_SignData", "2,2,2,2,2,2,2");
             store.setString("LocalData_LastLogin", "2024-03-04");
         },
         [&] { LoginData::GetInstance().RunSerialDay(); },
         [&] { return store.getInt("LocalData_SerialLogin") == 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        gm.LoadLocalData();
        c.act();
        EXPECT_TRUE(c.sound());
    }
}

// Two saved 2^30 tiles merged into 0 and both vanished: merges stop at the
// largest tile.
TEST_F(StoredNumbersTest, Game2MergeOfTheLargestTilesKeepsTheLargestTile) {
    setBoard(game2, {{kLargestTile2, kLargestTile2, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0},
                     {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}});
    const int landed = M002::GetIndex(6, 0);
    game2.Delete(landed);
    EXPECT_EQ(game2.GetNumber(landed), kLargestTile2);
    EXPECT_EQ(game2.GetNumber(M002::GetIndex(6, 1)), 0);
}

// A saved board that cannot be shown started a new game that showed and
// saved the old run's score; a game-2 tile or incoming number beyond what a
// run can reach was taken as it stood.
TEST_F(StoredNumbersTest, SavedRunThatCannotBeShownStartsOverAtScoreZero) {
    struct Case {
        const char* name;
        int game;
        std::string board, life;
        bool restored;
    };
    const Case cases[] = {
        {"game 1, board text damaged", 1, "1,2,oops", "1,1,1,1,1", false},
        {"game 1, number beyond any run", 1, boardEndingIn(25, (1 << 20) + 1), "1,1,1,1,1", false},
        {"game 2, tile beyond any run", 2, boardEndingIn(35, kLargestTile2 * 2), "2", false},
        {"game 2, largest tile", 2, boardEndingIn(35, kLargestTile2), "2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.setInt("LocalData_guide_game0102", 1);
        store.setInt("LocalData_guide_game02", 1);
        store.setInt("LocalData_GameId", c.game);
        store.setString("LocalData_OldGame", c.board);
        store.setString("LocalData_OldLife", c.life);
        store.setString("LocalData_OldScore", "340,520,0");
        GM::GetInstance().LoadLocalData();
        if (c.game == 1) game1.Start();
        else game2.Start();
        const int score = c.game == 1 ? game1.m_score : game2.m_score;
        EXPECT_EQ(score, c.restored ? 520 : 0);
        EXPECT_EQ(GM::GetInstance().GetScore(c.game), score);
    }
}

TEST_F(StoredNumbersTest, Game2IncomingNumberBeyondAnyRunIsDrawnAgain) {
    lifes2({{1, 2, 1}});
    store.setInt("LocalData_guide_game02", 1);
    store.setInt("LocalData_GameId", 2);
    store.setString("LocalData_OldGame", boardEndingIn(35, 2));
    store.setString("LocalData_OldLife", "0,0," + std::to_string(kLargestTile2 * 2) + ",0,0");
    GM::GetInstance().LoadLocalData();
    game2.Start();
    EXPECT_EQ(game2.GetBlood(), 2);
}

// A damaged store with a game-1 score of -9, a level of -5 or 2^31 - 1,
// diamonds of -100 (and the other values below) showed and used them as
// stored. Each reads as its default now, and the damage is logged.
TEST_F(StoredNumbersTest, ValueOutsideItsRangeWasUsedAsStored) {
    struct Case {
        const char* name;
        const char* key;
        std::function<void()> damage;
        std::function<bool()> readsAsDefault;
    };
    GM& gm = GM::GetInstance();
    auto setInt = [this](const char* key, int v) { return [this, key, v] { store.setInt(key, v); }; };
    auto setText = [this](const char* key, const char* v) { return [this, key, v] { store.setString(key, v); }; };
    const Case cases[] = {
        {"game-1 score -9", "LocalData_OldScore", setText("LocalData_OldScore", "-9,40,0"),
         [&] {
             store.setInt("LocalData_guide_game0102", 1);
             store.setInt("LocalData_GameId", 1);
             store.setString("LocalData_OldGame", "1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1");
             store.setString("LocalData_OldLife", "1,1,1,1,1");
             game1.Start();
             return gm.GetScore(1) == 0 && game1.m_score == 0;
         }},
        {"level -5", "LocalData_Lv", setInt("LocalData_Lv", -5), [&] { return gm.Lv() == 1; }},
        {"level 2^31 - 1", "LocalData_Lv", setInt("LocalData_Lv", INT_MAX), [&] { return gm.Lv() == 1; }},
        {"level past the last, 120", "LocalData_Lv", setInt("LocalData_Lv", 121), [&] { return gm.Lv() == 1; }},
        {"diamonds -100", "LocalData_Diamond", setInt("LocalData_Diamond", -100),
         [&] { return gm.Diamond() == 0 && !gm.isFullGEM(1); }},
        {"experience -1", "LocalData_Exp", setInt("LocalData_Exp", -1), [&] { return gm.Exp() == 0; }},
        {"best score -9", "LocalData_Record_Score", setText("LocalData_Record_Score", "0,-9,0"),
         [&] { return gm.GetScoreRecord(2) == 0; }},
        {"saved game 7", "LocalData_GameId", setInt("LocalData_GameId", 7),
         [&] { return gm.GameId() == 0 && !gm.isSavedGame(); }},
        {"skin 5", "LocalData_SkinID", setInt("LocalData_SkinID", 5), [&] { return gm.SkinID() == 1; }},
        {"skin state 7", "LocalData_SkinData", setText("LocalData_SkinData", "0,7"),
         [&] { return gm.GetSkinData() == std::vector<int>{0, 1}; }},
        {"finished games -3", "LocalData_IsFirstFinish", setInt("LocalData_IsFirstFinish", -3),
         [&] {
             gm.SetFirstFinishGame();
             return store.getInt("LocalData_IsFirstFinish") == 1;
         }},
        {"game-3 chapter record -7", "LocalData_G003_Record_Score_301", setText("LocalData_G003_Record_Score_301", "-7"),
         [&] { return gm.GetG003ScoreRecord(301) == -1; }},
        {"sign-in day 40", "LocalData_SerialLogin", setInt("LocalData_SerialLogin", 40),
         [] { return LoginData::GetInstance().GetSerialLoginCount() == 0; }},
        {"sign-in state 3", "LocalData_SignData", setText("LocalData_SignData", "3,1,0,0,0,0,0"),
         [] { return LoginData::GetInstance().GetSignInData() == std::array<int, 7>{}; }},
        {"task count -3", "LocalData_Task_100101", setText("LocalData_Task_100101", "-1,-3,100101,-2"),
         [] {
             TaskData::ResetForTests();
             TaskData::Initialize();
             return TaskData::GetInstance().Get(100101) == LocalData{-1, 0, 100101, -1};
         }},
        {"chain state 5", "LocalData_Achive_2", setText("LocalData_Achive_2", "2,4,20001,5"),
         [] {
             AchiveData::ResetForTests();
             AchiveData::Initialize();
             return AchiveData::GetInstance().Get(2) == LocalData{2, 0, 20001, -1};
         }},
        {"chain on another type's achievement", "LocalData_Achive_3", setText("LocalData_Achive_3", "3,4,20001,-1"),
         [] {
             AchiveData::ResetForTests();
             AchiveData::Initialize();
             return AchiveData::GetInstance().Get(3) == LocalData{3, 0, 30001, -1};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::test::LogCapture log;
        c.damage();
        gm.LoadLocalData();
        EXPECT_TRUE(c.readsAsDefault());
        EXPECT_TRUE(log.contains("\"" + std::string(c.key) + "\" holds")) << "not logged";
        store.deleteKey(c.key);
        gm.LoadLocalData();
    }
}

}  // namespace
}  // namespace td::test

// Numbers that come from the store feed sums and merges: a value near the
// int range (damaged, or grown over years) must saturate instead of wrapping
// around and being saved so, and a saved run that cannot be shown starts over
// cleanly.
#include <climits>
#include <functional>
#include <string>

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

}  // namespace
}  // namespace td::test

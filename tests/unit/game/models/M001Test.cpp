#include <functional>
#include <string>
#include <vector>

#include "games/game1/M001.h"
#include "unit/game/models/ModelFixture.h"

namespace td::test {
namespace {

constexpr const char* kGuideBoardText = "4,1,1,5,5,1,3,2,4,2,3,2,1,2,1,3,2,1,2,3,5,4,5,3,2";

class M001Test : public BoardModelFixture {
protected:
    M001Test() {
        record(m);
        m.OnRandomHeartHandle = [this] { events.push_back("heart"); };
        m.OnUseHeartHandle = [this](int idx) { events.push_back("useheart:" + std::to_string(idx)); };
        m.InitBlood();
    }
    // A board whose numbers never group: 1..5 in a pattern with no equal neighbours.
    void quietBoard() {
        setBoard(m, {{1, 2, 3, 4, 5}, {3, 4, 5, 1, 2}, {5, 1, 2, 3, 4}, {2, 3, 4, 5, 1}, {4, 5, 1, 2, 3}});
    }

    M001 m{std::ref(draws)};
};

TEST_F(M001Test, NeighboursStopAtTheEdges) {
    struct Case { int idx, left, right, up, down; };
    for (Case c : std::vector<Case>{{0, -1, 1, 5, -1}, {4, 3, -1, 9, -1}, {12, 11, 13, 17, 7}, {20, -1, 21, -1, 15}, {24, 23, -1, -1, 19}}) {
        EXPECT_EQ(M001::GetLeftIdx(c.idx), c.left) << c.idx;
        EXPECT_EQ(M001::GetRightIdx(c.idx), c.right) << c.idx;
        EXPECT_EQ(M001::GetUpIdx(c.idx), c.up) << c.idx;
        EXPECT_EQ(M001::GetDownIdx(c.idx), c.down) << c.idx;
    }
}

TEST_F(M001Test, FirstBoardSavesItsFixedTextAndMergesSixTwos) {
    m.Start();
    EXPECT_EQ(store.getString("LocalData_OldGame"), kGuideBoardText);
    EXPECT_EQ(store.getString("LocalData_OldLife"), "1,1,1,1,1");
    EXPECT_EQ(store.getInt("LocalData_GameId"), 1);

    const int value = m.GetBlood();
    EXPECT_EQ(value, 1);
    EXPECT_EQ(m.BloodText(), "1,1,1,1,0");
    m.AddNumber(12, value);
    m.Delete(12);

    EXPECT_EQ(events, (std::vector<std::string>{"delete:12"}));
    EXPECT_EQ(lastGroup, (std::vector<int>{12, 11, 16, 13, 18, 7}));
    EXPECT_EQ(m.GetNumber(12), 3);
    for (int i : {11, 16, 13, 18, 7}) EXPECT_EQ(m.GetNumber(i), 0) << i;
    EXPECT_TRUE(m.isPlaying);
    EXPECT_EQ(m.m_score, 100);  // five cells of 2
    EXPECT_EQ(GM::GetInstance().exp, 10);
    EXPECT_EQ(task(100101), 5);
    EXPECT_EQ(chain(2), 5);
    EXPECT_EQ(task(100103), 3);
    EXPECT_EQ(chain(3), 3);
    EXPECT_EQ(store.getString("LocalData_OldScore"), "100,0,0");
    EXPECT_EQ(store.getString("LocalData_Record_Score"), "100,0,0");
    EXPECT_EQ(chain(5), 100);
}

// The number a merge earns was drawn only when the merge animation ended,
// after the merge had been saved: a crash in between lost it, and the
// restart drew another one.
TEST_F(M001Test, MergeSavesTheIncomingNumberItEarns) {
    lifes({{1, 1, 50}, {2, 3, 50}});
    m.Start();  // the first board and five 1s
    m.AddNumber(12, m.GetBlood());
    draws.values = {1, 80};  // no heart; the weighted draw takes the second row, a 3
    m.Delete(12);
    EXPECT_EQ(m.BloodText(), "1,1,1,1,3");
    EXPECT_EQ(store.getString("LocalData_OldLife"), "1,1,1,1,3");

    // Every slot full: the next merge earns nothing.
    quietBoard();
    m.setNumber(0, 0, 5);
    m.setNumber(1, 1, 5);
    draws.values = {1};
    m.Delete(0);
    EXPECT_EQ(store.getString("LocalData_OldLife"), "1,1,1,1,3");
    EXPECT_TRUE(draws.values.empty());
}

TEST_F(M001Test, PlacementsThatMakeNoGroupOnlySave) {
    quietBoard();
    m.setNumber(0, 0, 5);  // next to the 5 at (0,1): a pair only
    m.Delete(0);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(m.isPlaying);
    EXPECT_EQ(store.getString("LocalData_OldGame").substr(0, 4), "5,5,");
}

TEST_F(M001Test, MergeOfThreeFivesRaisesTheRecordBeforeTheMerge) {
    struct Case { int recordBefore; std::vector<std::string> expected; };
    for (const Case& c : std::vector<Case>{{5, {"max:6", "delete:0"}}, {6, {"delete:0"}}, {9, {"delete:0"}}}) {
        AchiveData::GetInstance().Add(3, c.recordBefore, false);
        events.clear();
        m.m_score = 0;
        quietBoard();
        m.setNumber(0, 0, 5);  // joins the 5 at (0,1) and a 5 set above it
        m.setNumber(1, 1, 5);
        const int expBefore = GM::GetInstance().exp;
        m.Delete(0);
        EXPECT_EQ(events, c.expected) << c.recordBefore;
        EXPECT_EQ(lastGroup, (std::vector<int>{0, 1, 6}));
        EXPECT_EQ(m.GetNumber(0), 6);
        EXPECT_EQ(m.GetNumber(1), 0);
        EXPECT_EQ(m.GetNumber(6), 0);
        EXPECT_EQ(m.m_score, 100);
        EXPECT_EQ(GM::GetInstance().exp - expBefore, 10);
        EXPECT_EQ(chain(3), std::max(6, c.recordBefore));
    }
}

TEST_F(M001Test, NegativeIncomingNumberEmptiesTheCellAndGravityRefillsIt) {
    quietBoard();  // column 0 bottom-up: 4, 2, 5, 3, 1
    m.AddNumber(0, -1);
    m.AddNumber(0, -1);
    EXPECT_EQ(m.GetNumber(0), 2);
    m.AddNumber(0, -5);
    EXPECT_EQ(m.GetNumber(0), 0);  // never below zero
    draws.values = {4};
    m.Delete(0);
    EXPECT_EQ(events, (std::vector<std::string>{"drop"}));
    EXPECT_EQ(lastMoves, (std::vector<sDropData>{{5, 0}, {10, 5}, {15, 10}, {20, 15}}));
    EXPECT_EQ(lastRefills, (std::vector<int>{20}));
    EXPECT_EQ(m.GetNumber(20), 4);
    EXPECT_EQ(m.GetNumber(0), 2);
}

TEST_F(M001Test, GravityMovesColumnsBottomUpAndRefillsTheTops) {
    quietBoard();
    m.setNumber(0, 1, 0);  // column 1 loses its bottom cell
    m.setNumber(2, 3, 0);  // column 3 loses two middle cells
    m.setNumber(3, 3, 0);
    draws.values = {1, 2, 3};
    m.Down();
    EXPECT_EQ(lastMoves, (std::vector<sDropData>{{6, 1}, {11, 6}, {16, 11}, {21, 16}, {23, 13}}));
    EXPECT_EQ(lastRefills, (std::vector<int>{21, 18, 23}));
    EXPECT_EQ(m.GetNumber(21), 1);
    EXPECT_EQ(m.GetNumber(18), 2);
    EXPECT_EQ(m.GetNumber(23), 3);
    EXPECT_EQ(draws.asked, (std::vector<std::pair<int, int>>(3, {1, 5})));
}

TEST_F(M001Test, ChainMergesTheGroupWithTheHighestIndexFirst) {
    quietBoard();
    // A group touching cell 24 (top right) and one on the bottom row.
    m.setNumber(4, 4, 9);
    m.setNumber(4, 3, 9);
    m.setNumber(3, 4, 9);
    m.setNumber(0, 0, 8);
    m.setNumber(0, 1, 8);
    m.setNumber(0, 2, 8);
    m.AutoDelete();
    EXPECT_EQ(events.back(), "delete:24");
    EXPECT_EQ(m.GetNumber(24), 10);
    EXPECT_EQ(m.GetNumber(0), 8);

    events.clear();
    m.AutoDelete();
    EXPECT_EQ(events, (std::vector<std::string>{"delete:2"}));
}

TEST_F(M001Test, ChainTargetIsTheTopmostRightmostCellOfItsGroup) {
    AchiveData::GetInstance().Add(3, 100, false);
    quietBoard();
    m.setNumber(1, 1, 7);
    m.setNumber(1, 2, 7);
    m.setNumber(2, 1, 7);
    m.AutoDelete();
    EXPECT_EQ(events, (std::vector<std::string>{"delete:11"}));
}

TEST_F(M001Test, WithoutGroupsTheChainAppliesAPendingHeartToTheSmallestCell) {
    quietBoard();
    m.AutoDelete();
    EXPECT_TRUE(events.empty());  // no heart pending: nothing

    m.m_heartIndex = 7;
    m.AutoDelete();
    EXPECT_EQ(events, (std::vector<std::string>{"useheart:2"}));  // the first 1 in index order
    EXPECT_EQ(m.GetNumber(2), 2);
    EXPECT_EQ(m.m_heartIndex, 7);  // the controller clears it
    EXPECT_EQ(store.getString("LocalData_OldGame").substr(0, 6), "4,5,2,");  // kept if the game dies now
}

// A pending heart lived only in memory: a crash during its chain lost the
// bonus, and the restarted chain rolled hearts the uninterrupted run does
// not. Once applied, the saved run holds it as spent, so it is never paid twice.
TEST_F(M001Test, PendingHeartSurvivesARestartAndIsPaidOnce) {
    quietBoard();
    m.setNumber(0, 0, 5);
    m.setNumber(1, 1, 5);
    m.setNumber(0, 1, 5);
    draws.values = {98};  // the merge rolls a heart
    m.Delete(0);
    ASSERT_EQ(m.m_heartIndex, 0);
    GM::GetInstance().SetSavedGameID(1);

    M001 restarted{std::ref(draws)};
    restarted.Start();
    EXPECT_EQ(restarted.m_heartIndex, 0);
    const std::string before = restarted.MapText();
    restarted.UseHeart();
    EXPECT_NE(restarted.MapText(), before);
    const std::string paid = restarted.MapText();

    M001 again{std::ref(draws)};
    again.Start();
    EXPECT_EQ(again.m_heartIndex, -1);
    EXPECT_EQ(again.MapText(), paid);
}

TEST_F(M001Test, HeartRollsOnlyWhenNonePendingAndOnHighDraws) {
    struct Case { int pending; int roll; bool heart; };
    for (Case c : std::vector<Case>{{-1, 96, false}, {-1, 97, true}, {-1, 99, true}, {0, 99, false}}) {
        events.clear();
        m.m_heartIndex = c.pending;
        draws.values = {c.roll};
        draws.asked.clear();
        m.OnRandomHeart(12);
        EXPECT_EQ(!events.empty(), c.heart) << c.roll;
        EXPECT_EQ(m.m_heartIndex, c.heart ? 12 : c.pending);
        if (c.pending == -1) {
            EXPECT_EQ(draws.asked.front(), (std::pair<int, int>{1, 99}));
        }
    }
}

TEST_F(M001Test, IncomingSlotsStayPackedAtTheFront) {
    lifes({{1, 1, 1}});
    m.bloodList = {3, -1, 2, 0, 0};
    EXPECT_FALSE(m.IsGameOver());
    EXPECT_EQ(m.AddLife(), 3);
    EXPECT_EQ(m.BloodText(), "3,-1,2,1,0");
    EXPECT_EQ(m.GetBlood(), 3);
    EXPECT_EQ(m.BloodText(), "-1,2,1,0,0");

    m.bloodList = {1, 1, 1, 1, 1};
    EXPECT_EQ(m.AddLife(), -1);

    m.bloodList = {0, 0, 0, 0, 0};
    EXPECT_TRUE(m.IsGameOver());
    EXPECT_EQ(m.GetBlood(), 0);
    EXPECT_EQ(m.BloodText(), "0,0,0,0,0");

    m.bloodList = {0, 0, 0, 0, -2};  // a negative number still counts as a life
    EXPECT_FALSE(m.IsGameOver());
}

TEST_F(M001Test, WeightedDrawPicksTheFirstRowWhoseRunningSumReachesTheDraw) {
    lifes({{1, -1, 10}, {2, 0, 5}, {3, 1, 30}, {4, 2, 5}});
    struct Case { int r; int number; };
    for (Case c : std::vector<Case>{{1, -1}, {10, -1}, {11, 0}, {15, 0}, {16, 1}, {45, 1}, {46, 2}, {50, 2}}) {
        draws.values = {c.r};
        EXPECT_EQ(m.RandomBlood(), c.number) << c.r;
    }
    EXPECT_EQ(draws.asked.back(), (std::pair<int, int>{1, 50}));

    draws.values = {12, 13, 20};  // two zeros, then a 1
    EXPECT_EQ(m.GetNewBloodNumber(), 1);

    Configs::TLifes.clear();
    EXPECT_EQ(m.RandomBlood(), 1);
}

TEST_F(M001Test, FillLifeGivesOnesForANewGameElseDraws) {
    lifes({{1, 0, 1}, {2, 3, 1}});
    m.FillLife(true);
    EXPECT_EQ(store.getString("LocalData_OldLife"), "1,1,1,1,1");
    draws.values = {1, 2, 2, 1, 2, 2, 2, 2};
    m.FillLife(false);
    EXPECT_EQ(store.getString("LocalData_OldLife"), "3,3,3,3,3");
}

TEST_F(M001Test, PropsClearTheirCellsInOrderAndChargeTheirPrice) {
    struct Case { int prop; int idx; std::vector<int> cleared; int price; };
    const std::vector<Case> cases{
        {1, 12, {12}, 0},
        {2, 0, {0, 1, 2, 3, 4, 5, 10, 15, 20}, 200},
        {2, 12, {10, 11, 12, 13, 14, 2, 7, 17, 22}, 200},
        {3, 0, {0, 16, 7, 23, 14}, 300},  // every 4 of the quiet board, column by column
    };
    int props = 0;
    for (const Case& c : cases) {
        quietBoard();
        GM::GetInstance().AddDiamond(1000, false);
        const int before = GM::GetInstance().diamond;
        m.m_curPropId = c.prop;
        EXPECT_EQ(m.Use(c.idx), c.cleared) << c.prop << "@" << c.idx;
        for (int i : c.cleared) EXPECT_EQ(m.GetNumber(i), 0);
        EXPECT_EQ(before - GM::GetInstance().diamond, c.price);
        EXPECT_EQ(chain(4), ++props);
        EXPECT_EQ(m.m_curPropId, c.prop);  // the controller disarms it
    }
    m.m_curPropId = 0;
    EXPECT_TRUE(m.Use(3).empty());
    EXPECT_EQ(chain(4), props);
}

TEST_F(M001Test, NewRandomBoardHasNoGroupOfThree) {
    store.setInt("LocalData_guide_game0102", 1);
    engine::Random seeded(42);
    M001 model([&](int lo, int hi) { return seeded.range(lo, hi); });
    for (int round = 0; round < 50; ++round) {
        model.StartNewGame();
        for (int i = 0; i < 25; ++i) {
            EXPECT_LE(model.GetDeletList(i).size(), 2u) << round << ":" << i;
            EXPECT_GE(model.GetNumber(i), 1);
            EXPECT_LE(model.GetNumber(i), 5);
        }
    }
    EXPECT_EQ(model.BloodText(), "1,1,1,1,1");
}

TEST_F(M001Test, StartNewGameResetsScoreAndHeartButKeepsTheRecord) {
    GM::GetInstance().SaveScoreRecord(1, 500);
    m.m_score = 300;
    m.m_heartIndex = 4;
    m.m_curPropId = 2;
    int refreshed = 0;
    m.DoRefreshHandle.add([&] { ++refreshed; });
    m.StartNewGame();
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(m.m_score, 0);
    EXPECT_EQ(m.m_heartIndex, -1);
    EXPECT_EQ(m.m_maxScore, 500);
    EXPECT_EQ(m.m_curPropId, 2);
    EXPECT_EQ(store.getString("LocalData_OldScore"), "0,0,0");
    EXPECT_EQ(m.MapText(), kGuideBoardText);
}

TEST_F(M001Test, RestoresASavedRun) {
    const std::string board = "1,2,3,4,5,3,4,5,1,2,5,1,2,3,4,2,3,4,5,1,4,5,1,2,3";
    GM::GetInstance().SaveGame(board, "2,-1", GM::KEEP_POS, GM::KEEP_POS);
    GM::GetInstance().SaveScore(1, 70);
    GM::GetInstance().SetSavedGameID(1);
    m.Start();
    EXPECT_EQ(m.MapText(), board);
    EXPECT_EQ(m.BloodText(), "2,-1,0,0,0");
    EXPECT_EQ(m.m_score, 70);
}

// A store holding a negative score for the run ("-340,0,0", found by the
// board-restore fuzz target) resumed the run below zero; the score and the
// best read as none instead.
TEST_F(M001Test, NegativeSavedScoreResumedBelowZeroRegression) {
    const std::string board = "1,2,3,4,5,3,4,5,1,2,5,1,2,3,4,2,3,4,5,1,4,5,1,2,3";
    GM::GetInstance().SaveGame(board, "2,-1", GM::KEEP_POS, GM::KEEP_POS);
    store.setString("LocalData_OldScore", "-340,0,0");
    store.setString("LocalData_Record_Score", "-5,0,0");
    GM::GetInstance().SetSavedGameID(1);
    m.Start();
    EXPECT_EQ(m.MapText(), board);
    EXPECT_EQ(m.m_score, 0);
    EXPECT_EQ(m.m_maxScore, 0);
}

// A damaged slot would be added to a cell (below -2 no view can show it, a
// huge one overflows): it restores as empty, and the filled slots close up to
// the front. The table's own negatives (-1, -2) stay.
TEST_F(M001Test, DamagedIncomingNumbersRestoreAsEmptySlots) {
    const std::string board = "1,2,3,4,5,3,4,5,1,2,5,1,2,3,4,2,3,4,5,1,4,5,1,2,3";
    struct Case { const char* saved; const char* restored; };
    for (Case c : std::vector<Case>{{"-2,-1,1", "-2,-1,1,0,0"},
                                    {"-3,-3,-3,-3,-3", "0,0,0,0,0"},
                                    {"-3,4,x,2", "4,2,0,0,0"},
                                    {"2147483647,3,1,1,1", "3,1,1,1,0"},
                                    {"0,0,5", "5,0,0,0,0"}}) {
        GM::GetInstance().SaveGame(board, c.saved, GM::KEEP_POS, GM::KEEP_POS);
        GM::GetInstance().SetSavedGameID(1);
        M001 model(std::ref(draws));
        model.Start();
        EXPECT_EQ(model.MapText(), board) << c.saved;
        EXPECT_EQ(model.BloodText(), c.restored) << c.saved;
        EXPECT_EQ(store.getString("LocalData_OldLife"), c.restored) << c.saved;
    }
}

TEST_F(M001Test, DamagedSavedBoardStartsANewGame) {
    const std::vector<std::string> damaged{
        "",
        "1,2,3",
        "1,2,3,4,5,3,4,5,1,2,5,1,2,3,4,2,3,4,5,1,4,5,1,2,x",
        "1,2,3,4,5,3,4,5,1,2,5,1,2,3,4,2,3,4,5,1,4,5,1,2,3,4",
        "1,2,3,4,5,3,4,5,1,2,5,1,2,3,4,2,3,4,5,1,4,5,1,2,",
        "1.5,2,3,4,5,3,4,5,1,2,5,1,2,3,4,2,3,4,5,1,4,5,1,2,3",
        // a number no run reaches: placing onto it would overflow
        "2147483647,2,3,4,5,3,4,5,1,2,5,1,2,3,4,2,3,4,5,1,4,5,1,2,3",
        // no number at all: no run saves that
        "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
        "-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1",
    };
    for (const std::string& text : damaged) {
        GM::GetInstance().SaveGame(text.empty() ? "," : text, "3,3,3,3,3", GM::KEEP_POS, GM::KEEP_POS);
        GM::GetInstance().SetSavedGameID(1);
        M001 model(std::ref(draws));
        model.Start();
        EXPECT_EQ(model.MapText(), kGuideBoardText) << text;
        EXPECT_EQ(model.BloodText(), "1,1,1,1,1") << text;
        EXPECT_EQ(store.getString("LocalData_OldGame"), kGuideBoardText);
    }
}

TEST_F(M001Test, BoardSavedMidMergeIsSettledOnRestore) {
    // Saved between a merge and its fall: two empty cells in column 0.
    GM::GetInstance().SaveGame("0,2,3,4,5,0,4,5,1,2,5,1,2,3,4,2,3,4,5,1,4,5,1,2,3", "1,1,1,1,1", GM::KEEP_POS, GM::KEEP_POS);
    GM::GetInstance().SetSavedGameID(1);
    draws.values = {1, 1};
    m.Start();
    EXPECT_EQ(m.MapText(), "5,2,3,4,5,2,4,5,1,2,4,1,2,3,4,1,3,4,5,1,1,5,1,2,3");
}

}  // namespace
}  // namespace td::test

#include <functional>
#include <string>
#include <vector>

#include "games/game2/M002.h"
#include "unit/game/models/ModelFixture.h"

namespace td::test {
namespace {

class M002Test : public BoardModelFixture {
protected:
    M002Test() {
        store.setInt("LocalData_guide_game02", 1);
        lifes2({{1, 2, 1}, {2, 4, 1}, {3, 8, 1}});
        record(m);
        // Closing up moves blocks only; game 2 never refills.
        m.DoDropHandle.add([](const std::vector<sDropData>&, const std::vector<int>& refills) { EXPECT_TRUE(refills.empty()); });
        m.DoNullDelete.add([this] { events.push_back("null"); });
        m.OnRandomCoinHandle.add([this] { events.push_back("coin"); });
        m.InitBlood();
    }

    M002 m{std::ref(draws)};
};

TEST_F(M002Test, ShotsStickBelowTheLowestBlock) {
    m.bloodList[2] = 16;
    struct Case { int filledFromTop; int row; };
    for (Case c : std::vector<Case>{{0, 6}, {3, 3}, {6, 0}, {7, -1}}) {
        m.InitMap();
        for (int k = 0; k < c.filledFromTop; ++k) m.setNumber(6 - k, 2, 2);
        EXPECT_EQ(m.AddBock(2), c.row) << c.filledFromTop;
        if (c.row >= 0) {
            EXPECT_EQ(m.GetNumber(c.row, 2), 16);
        }
    }
    EXPECT_EQ(m.GetBlood(), 16);  // the shot does not use the number up
    EXPECT_EQ(m.AddBock(5), -1);
    EXPECT_EQ(m.AddBock(-1), -1);
}

TEST_F(M002Test, MergeDoublesOncePerTwoCellsRoundedUp) {
    struct Case { int size; int value; int result; int score; int exp; };
    // Cells of a group laid along the top row, the last one landed.
    for (Case c : std::vector<Case>{{2, 2, 4, 10, 2}, {3, 8, 32, 60, 12}, {4, 4, 16, 60, 12}, {5, 2, 16, 40, 8}, {6, 2, 16, 50, 10}}) {
        m.InitMap();
        m.m_score = 0;
        const int expBefore = GM::GetInstance().exp;
        const int mergesBefore = task(100101);
        for (int k = 0; k < c.size && k < 5; ++k) m.setNumber(6, k, c.value);
        if (c.size == 6) m.setNumber(5, 0, c.value);
        const int landed = M002::GetIndex(6, 0);
        m.Delete(landed);
        EXPECT_EQ(m.GetNumber(landed), c.result) << c.size;
        EXPECT_EQ(m.m_score, c.score) << c.size;
        EXPECT_EQ(GM::GetInstance().exp - expBefore, c.exp) << c.size;
        EXPECT_EQ(task(100101) - mergesBefore, c.size - 1);
        EXPECT_EQ(lastGroup.size(), static_cast<size_t>(c.size));
    }
    EXPECT_EQ(store.getString("LocalData_Record_Score"), "0,60,0");
    EXPECT_EQ(task(100104), 32);
    EXPECT_EQ(chain(6), 32);
}

TEST_F(M002Test, NewHighestNumberIsAnnouncedFrom65On) {
    struct Case { int value; std::vector<std::string> expected; };
    for (const Case& c : std::vector<Case>{{16, {"delete:30"}}, {32, {"delete:30"}}, {64, {"max:128", "delete:30"}}}) {
        AchiveData::GetInstance().Add(6, 0, false);
        events.clear();
        m.InitMap();
        m.setNumber(6, 0, c.value);
        m.setNumber(6, 1, c.value);
        m.Delete(30);
        EXPECT_EQ(events, c.expected) << c.value;
    }
}

TEST_F(M002Test, LoneLandedBlockRaisesOnlyNullDelete) {
    m.setNumber(6, 0, 2);
    m.setNumber(6, 1, 4);
    m.Delete(30);
    EXPECT_EQ(events, (std::vector<std::string>{"null"}));
    EXPECT_FALSE(m.isPlaying);
}

TEST_F(M002Test, ClosingUpMovesBlocksTowardsTheTopWithoutGaps) {
    for (int r : {6, 5, 2, 1, 0}) m.setNumber(r, 3, 2 << r);
    m.Down();
    EXPECT_EQ(lastMoves, (std::vector<sDropData>{{13, 23}, {8, 18}, {3, 13}}));
    EXPECT_EQ(m.GetNumber(4, 3), 8);
    EXPECT_EQ(m.GetNumber(3, 3), 4);
    EXPECT_EQ(m.GetNumber(2, 3), 2);
    EXPECT_EQ(m.GetNumber(1, 3), 0);
    EXPECT_EQ(m.GetNumber(0, 3), 0);
}

TEST_F(M002Test, ChainMergesClosesUpAndThenPlacesACoinWhereTheNextShotLands) {
    m.setNumber(6, 0, 4);
    m.setNumber(6, 1, 4);
    m.setNumber(6, 4, 8);
    m.setNumber(5, 4, 8);
    m.setNumber(4, 4, 2);  // hangs under the 8 that the merge takes away
    m.AutoDelete();
    EXPECT_EQ(events, (std::vector<std::string>{"delete:34"}));
    EXPECT_EQ(m.GetNumber(6, 4), 16);
    m.Down();
    EXPECT_EQ(lastMoves, (std::vector<sDropData>{{24, 29}}));

    events.clear();
    m.AutoDelete();
    EXPECT_EQ(events, (std::vector<std::string>{"delete:31"}));
    m.Down();
    EXPECT_TRUE(lastMoves.empty());

    events.clear();
    draws.values = {70, 4};  // a coin, in the fifth column's landing cell
    m.AutoDelete();
    EXPECT_EQ(events, (std::vector<std::string>{"coin"}));
    EXPECT_EQ(draws.asked.back(), (std::pair<int, int>{0, 4}));  // one landing cell per column
    EXPECT_EQ(m.m_coinIndex, M002::GetIndex(4, 4));
}

TEST_F(M002Test, CoinNeedsAHighDrawNoCoinYetAndAFreeColumn) {
    draws.values = {69};
    m.RandomCoinPosition();
    EXPECT_EQ(m.m_coinIndex, -1);

    m.m_coinIndex = 7;
    m.RandomCoinPosition();
    EXPECT_EQ(m.m_coinIndex, 7);
    EXPECT_TRUE(draws.values.empty());

    m.m_coinIndex = -1;
    for (int i = 0; i < 35; ++i) m.setNumber(i, 2);
    draws.values = {99};
    m.RandomCoinPosition();
    EXPECT_EQ(m.m_coinIndex, -1);
    EXPECT_TRUE(events.empty());
}

// The coin's draw at the end of a chain was saved only when a coin came: a
// crash after a draw that placed none restarted the run's draws one too early.
TEST_F(M002Test, CoinDrawIsSavedEvenWhenNoCoinComes) {
    M002 seeded;  // the run's own stream, whose position is saved
    seeded.Start();
    const std::string before = store.getString(M002::LOCALDATA_DRAWSKEY);
    for (int i = 0; i < 20 && seeded.m_coinIndex < 0; ++i) {
        const std::string last = store.getString(M002::LOCALDATA_DRAWSKEY);
        seeded.RandomCoinPosition();
        EXPECT_NE(store.getString(M002::LOCALDATA_DRAWSKEY), last) << i;
    }
    EXPECT_NE(store.getString(M002::LOCALDATA_DRAWSKEY), before);
}

TEST_F(M002Test, GuideOffersOnlyTwos) {
    store.setInt("LocalData_guide_game02", 0);
    m.StartNewGame();
    EXPECT_FALSE(m.m_isFinishGuide);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(m.AddLife(), 2);
        EXPECT_EQ(m.GetBlood(), 2);
    }
    EXPECT_EQ(m.BloodText(), "0,0,2,0,0");
    m.FinishGuide();
    EXPECT_EQ(store.getInt("LocalData_guide_game02"), 1);
    draws.values = {3};
    m.AddLife();
    EXPECT_EQ(m.GetBlood(), 8);
}

TEST_F(M002Test, RowPropClearsTheTappedRowAndTwoAboveCutAtTheTop) {
    struct Case { int row; std::vector<int> rows; };
    for (const Case& c : std::vector<Case>{{5, {5, 6}}, {6, {6}}, {2, {2, 3, 4}}, {0, {0, 1, 2}}}) {
        for (int i = 0; i < 35; ++i) m.setNumber(i, 2);
        std::vector<int> expected;
        for (int r : c.rows)
            for (int col = 0; col < 5; ++col) expected.push_back(M002::GetIndex(r, col));
        EXPECT_EQ(m.Use(M002::GetIndex(c.row, 3), 2), expected) << c.row;
    }
    for (int i = 0; i < 35; ++i) m.setNumber(i, 2 << (i % 3));
    // Every 2, column by column, bottom-up in each.
    EXPECT_EQ(m.Use(0, 3), (std::vector<int>{0, 15, 30, 6, 21, 12, 27, 3, 18, 33, 9, 24}));
    EXPECT_EQ(m.Use(4, 1), (std::vector<int>{4}));
}

TEST_F(M002Test, RestoresASavedRunAndClosesUpABoardSavedMidStep) {
    std::vector<int> cells(35, 0);
    cells[30] = 8;  // top row
    cells[25] = 0;  // a gap below it ...
    cells[20] = 4;  // ... and a block hanging under the gap
    std::string text;
    for (int i = 0; i < 35; ++i) text += (i ? "," : "") + std::to_string(cells[i]);
    GM::GetInstance().SaveGame(text, "0,0,16,0,0", GM::KEEP_POS, GM::KEEP_POS);
    GM::GetInstance().SetSavedGameID(2);
    m.Start();
    EXPECT_EQ(m.GetNumber(30), 8);
    EXPECT_EQ(m.GetNumber(25), 4);
    EXPECT_EQ(m.GetNumber(20), 0);
    EXPECT_EQ(m.GetBlood(), 16);
}

TEST_F(M002Test, DamagedOrUnshowableSavedBoardStartsEmpty) {
    std::string good;
    for (int i = 0; i < 35; ++i) good += (i ? "," : "") + std::string(i >= 30 ? "2" : "0");
    const std::vector<std::string> damaged{
        "2,4",
        good.substr(0, good.size() - 2) + ",a",
        good.substr(0, good.size() - 1) + "3",   // not a power of two
        good.substr(0, good.size() - 1) + "-2",  // negative
        good.substr(0, good.size() - 1) + "1",   // 1 is no tile
    };
    for (const std::string& text : damaged) {
        GM::GetInstance().SaveGame(text, "0,0,4,0,0", GM::KEEP_POS, GM::KEEP_POS);
        GM::GetInstance().SetSavedGameID(2);
        M002 model(std::ref(draws));
        model.Start();
        EXPECT_EQ(model.GetMapMaxNumber(), 1) << text;
        EXPECT_NE(model.GetBlood(), 0);
    }
    // An unshowable incoming number is drawn again; the board stays.
    GM::GetInstance().SaveGame(good, "0,0,6,0,0", GM::KEEP_POS, GM::KEEP_POS);
    GM::GetInstance().SetSavedGameID(2);
    M002 model(std::ref(draws));
    draws.values = {2};
    model.Start();
    EXPECT_EQ(model.MapText(), good);
    EXPECT_EQ(model.GetBlood(), 4);
}

TEST_F(M002Test, RunSavedDuringTheGuideRestartsEmpty) {
    store.setInt("LocalData_guide_game02", 0);
    std::string good;
    for (int i = 0; i < 35; ++i) good += (i ? "," : "") + std::string(i >= 30 ? "2" : "0");
    GM::GetInstance().SaveGame(good, "0,0,2,0,0", GM::KEEP_POS, GM::KEEP_POS);
    GM::GetInstance().SetSavedGameID(2);
    m.Start();
    EXPECT_EQ(m.GetMapMaxNumber(), 1);
    EXPECT_EQ(store.getFloat("LocalData_OldPosX", -1), 0.0f);
    EXPECT_EQ(store.getInt("LocalData_GameId"), 2);
}

// The coin was kept in memory only: a run killed and restarted lost it, and
// one restored mid-step could show it on a filled cell.
TEST_F(M002Test, CoinIsSavedWithTheRunAndStaysOnItsColumnsLandingCell) {
    m.setNumber(6, 1, 8);
    m.setNumber(5, 1, 2);
    draws.values = {99, 1};  // a coin, in the second column's landing cell
    m.RandomCoinPosition();
    ASSERT_EQ(m.m_coinIndex, M002::GetIndex(4, 1));
    EXPECT_EQ(store.getInt(M002::LOCALDATA_COINKEY, -1), M002::GetIndex(4, 1));

    m.setNumber(6, 1, 0);  // a merge took the top block away
    m.Down();
    EXPECT_EQ(m.m_coinIndex, M002::GetIndex(5, 1)) << "the coin rises with the landing cell";
    EXPECT_EQ(store.getInt(M002::LOCALDATA_COINKEY, -1), M002::GetIndex(5, 1));

    // Restored from a board saved before its closing up: the coin goes to
    // where the next shot lands.
    std::vector<int> cells(35, 0);
    cells[31] = 4;  // top row, column 1
    cells[21] = 2;  // hanging under a gap
    std::string text;
    for (int i = 0; i < 35; ++i) text += (i ? "," : "") + std::to_string(cells[i]);
    GM::GetInstance().SaveGame(text, "0,0,2,0,0", GM::KEEP_POS, GM::KEEP_POS);
    GM::GetInstance().SetSavedGameID(2);
    store.setInt(M002::LOCALDATA_COINKEY, M002::GetIndex(3, 1));
    M002 restored(std::ref(draws));
    restored.Start();
    EXPECT_EQ(restored.m_coinIndex, M002::GetIndex(4, 1));
    EXPECT_EQ(restored.GetNumber(M002::GetIndex(4, 1)), 0);

    restored.StartNewGame();
    EXPECT_EQ(store.getInt(M002::LOCALDATA_COINKEY, 0), -1);
}

TEST_F(M002Test, StandingGroupMeansAChainWasCutShort) {
    m.setNumber(6, 0, 4);
    m.setNumber(6, 2, 4);
    EXPECT_FALSE(m.HasGroup()) << "equal numbers apart are no group";
    m.setNumber(6, 1, 4);
    EXPECT_TRUE(m.HasGroup());
}

}  // namespace
}  // namespace td::test

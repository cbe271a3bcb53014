/*
 * Checks the game-3 chapter model against small tables of its own: which chapters are open, how
 * far the player got, how high the grids are and what starting a checkpoint sends out. Each test
 * fills the tables first and then has the model read them through Start or LoadConfig. Progress
 * lives in the GM singleton, so a record saved there shows in the model after another Start.
 */
#include <string>
#include <vector>

#include "games/game3/M003.h"
#include "unit/game/models/ModelFixture.h"

namespace td::test {
namespace {

class M003Test : public ModelFixture {
protected:
    // Chapters 301 (10 checkpoints), 302 (3), 303 (none), listed out of ID order.
    void tables(int extraInChapter303) {
        Configs::Fill(Configs::TG003, std::vector<TG003>{{302, 2, 3, 3, "B"}, {301, 1, 5, 10, "A"}, {303, 3, 0, 0, "C"}});
        std::vector<TG00301> points;
        for (int i = 1; i <= 10; ++i) points.push_back({30000 + i, 30000 + i + 1, i, 301, 5, 5, 4, "", 10});
        for (int i = 1; i <= 3; ++i) points.push_back({30100 + i, 30100 + i + 1, i, 302, 5, 5, 4, "", 10});
        for (int i = 1; i <= extraInChapter303; ++i) points.push_back({30200 + i, 0, i, 303, 5, 5, 4, "", 10});
        Configs::Fill(Configs::TG00301, points);
    }
    M003 m;
};

TEST_F(M003Test, FreshProfileUnlocksOnlyTheFirstChapter) {
    tables(0);
    m.Start();
    // -1 marks a locked chapter and 0 an open one without a record; a larger value is the
    // checkpoint recorded for it.
    EXPECT_EQ(m.m_lv_score, (std::map<std::string, int>{{"301", 0}, {"302", -1}, {"303", -1}}));
    // With no record the top is one below the first checkpoint, 30001.
    EXPECT_EQ(m.m_topCheckPoint, 30000);
    EXPECT_EQ(m.GetLvCount(), 3);
    EXPECT_EQ(m.GetLvBoxHeight(), 450);

    GM::GetInstance().SaveScoreRecord(3, 30003);
    GM::GetInstance().SaveG003ScoreRecord(301, 30003);
    m.UnlockLv(303);
    m.Start();  // a started chapter keeps its record
    // 303 opens although 302 before it is still locked: unlocking goes by ID, not by order.
    EXPECT_EQ(m.m_lv_score, (std::map<std::string, int>{{"301", 30003}, {"302", -1}, {"303", 0}}));
    EXPECT_EQ(m.m_topCheckPoint, 30003);
}

TEST_F(M003Test, CheckpointsOfAChapterInTableOrder) {
    tables(0);
    m.LoadConfig();
    EXPECT_EQ(m.GetcheckPointByLv(302), (std::vector<std::string>{"30101", "30102", "30103"}));
    EXPECT_TRUE(m.GetcheckPointByLv(303).empty());
    // Chapter 0 counts all chapters together: 10 + 3 + 0.
    EXPECT_EQ(m.GetCheckPointCount(0), 13);
    EXPECT_EQ(m.GetCheckPointCount(301), 10);
}

TEST_F(M003Test, GridSizes) {
    struct Case { int extra; int lv; int height; int heightEx; };
    // 10 + 3 + extra checkpoints in all; the extra row depends on the total.
    for (Case c : std::vector<Case>{{3, 301, 300, 450}, {4, 301, 300, 600}, {0, 302, 0, 300}, {3, 302, 0, 150}}) {
        Configs::ResetForTests();
        tables(c.extra);
        m.LoadConfig();
        // Four cells to a row and 150 per row after the first: 10 checkpoints take 3 rows and give
        // 2 * 150 = 300, while 3 take one row and give 0.
        EXPECT_EQ(m.GetGameBoxHeight(c.lv), c.height) << c.extra << "/" << c.lv;
        // A total of 16 fills its rows of four, so chapter 301 gets 450; a total of 17 does not,
        // and it gets 600.
        EXPECT_EQ(m.GetGameBoxHeightEx(c.lv), c.heightEx) << c.extra << "/" << c.lv;
    }
    struct Pos { int index, row, col; };
    for (Pos p : std::vector<Pos>{{0, 0, 0}, {3, 0, 3}, {4, 1, 0}, {5, 1, 1}}) {
        EXPECT_EQ(M003::GetRow(p.index), p.row);
        EXPECT_EQ(M003::GetCol(p.index), p.col);
    }
}

TEST_F(M003Test, StartingACheckpointAsksTheShellForTheBoard) {
    tables(0);
    m.LoadConfig();
    std::vector<std::pair<std::string, int>> pages;
    GlobalEventHandle::OnClickPageButtonHandle.add([&](const std::string& page, int value) { pages.emplace_back(page, value); });
    m.StartNewGame("30102");
    m.StartNewGame("99999");  // not a checkpoint: nothing
    EXPECT_EQ(pages, (std::vector<std::pair<std::string, int>>{{"Game03", 30102}}));
}

}  // namespace
}  // namespace td::test

#include <string>
#include <vector>

#include "games/game3/M00301.h"
#include "unit/game/models/ModelFixture.h"

namespace td::test {
namespace {

// (colour, step) per cell in index order, as a board text.
std::string mapText(const std::vector<std::pair<int, int>>& cells) {
    std::string s = "[[";
    for (std::size_t i = 0; i < cells.size(); ++i)
        s += (i ? "],[" : "") + std::to_string(cells[i].first) + "," + std::to_string(cells[i].second);
    return s + "]]";
}

// 4 x 4: colour 1 along row 0, colour 2 along row 1, colour 3 snaking
// through rows 2 and 3 (8 -> 9 -> 10 -> 11 -> 15 -> 14 -> 13 -> 12).
const std::vector<std::pair<int, int>> kSmall{
    {1, 0}, {1, 1}, {1, 2}, {1, 0},  //
    {2, 0}, {2, 1}, {2, 2}, {2, 0},  //
    {3, 0}, {3, 1}, {3, 2}, {3, 3},  //
    {3, 0}, {3, 6}, {3, 5}, {3, 4},
};

// The first checkpoint: one colour per guide step, its end points at the
// ends of the step's hand route.
const std::vector<std::pair<int, int>> kGuide{
    {3, 7}, {3, 6}, {3, 5}, {3, 4}, {3, 3},  //
    {3, 8}, {2, 2}, {2, 3}, {2, 0}, {3, 2},  //
    {3, 0}, {2, 1}, {4, 0}, {3, 0}, {3, 1},  //
    {1, 0}, {2, 0}, {4, 1}, {4, 0}, {1, 0},  //
    {1, 5}, {1, 4}, {1, 3}, {1, 2}, {1, 1},
};

struct FakeController : IG00301 {
    int victories = 0, stops = 0, destroys = 0;
    std::vector<int> hands;
    void ShowVictory() override { ++victories; }
    void PlayHandAnimation(int idx) override { hands.push_back(idx); }
    void StopHandAnimation() override { ++stops; }
    void DestroyMap() override { ++destroys; }
};

class M00301Test : public ModelFixture {
protected:
    M00301Test() {
        Configs::Fill(Configs::TG00301, std::vector<TG00301>{
                                            {30001, 30002, 1, 301, 5, 5, 4, mapText(kGuide), 10},
                                            {30002, 30101, 2, 301, 4, 4, 3, mapText(kSmall), 10},
                                            {30101, 30102, 1, 302, 4, 4, 3, mapText(kSmall), 10},
                                        });
        m.controller = &view;
        m.DoAddBlockHandle.add([this](int i) { added.push_back(i); });
        m.DoRemoveBlockHandle.add([this](int i) { removed.push_back(i); });
        m.DoRefreshHandle.add([this] { ++refreshes; });
    }

    // Centre of a cell in board-local units (y up, row 0 at the top).
    M00301::Pos centre(int idx) const {
        const float w = M00301::MAP_WIDTH / m.m_map_col;
        return {-282.5f + (m.GetCol(idx) + 0.5f) * w, 282.5f - (m.GetRow(idx) + 0.5f) * w};
    }
    // One touch: press, one drag step per listed cell (keeping the reference
    // cell as the controller does), release on the last.
    void stroke(const std::vector<int>& cells) {
        int ref = m.CheckClickPos(centre(cells.front()));
        for (std::size_t i = 1; i < cells.size() && ref != -1; ++i) {
            const int r = m.CheckDropPos(ref, centre(cells[i]));
            if (r != -1) ref = r;
        }
        m.CheckUpPos(centre(cells.back()));
    }
    // The cells of the line through idx, head first.
    std::vector<int> line(int idx) {
        std::vector<int> out;
        const Color_Node* n = &m.GetHeadQueue(*m.GetNode(idx));
        out.push_back(n->index);
        while (n->next != n->index) {
            n = m.GetNode(n->next);
            out.push_back(n->index);
        }
        return out;
    }
    void clearLog() {
        added.clear();
        removed.clear();
        refreshes = 0;
    }

    FakeController view;
    M00301 m;
    std::vector<int> added, removed;
    int refreshes = 0;
};

TEST_F(M00301Test, BuildsTheBoardOfACheckpoint) {
    int reloads = 0;
    m.DoReloadMapsHandle.add([&] { ++reloads; });
    m.StartNewGame(30002);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(m.m_map_row, 4);
    EXPECT_FLOAT_EQ(m.m_cell_width, 141.25f);
    EXPECT_EQ(store.getInt("LocalData_GameId"), 3);
    EXPECT_EQ(store.getString("LocalData_OldScore"), "0,0,30002");
    for (int i = 0; i < 16; ++i) {
        const Color_Node& n = *m.GetNode(i);
        const bool end = kSmall[i].second == 0;
        EXPECT_EQ(n.type, end ? Node_type::TARGET : Node_type::NONE) << i;
        EXPECT_EQ(n.color, end ? kSmall[i].first : 0) << i;
        EXPECT_EQ(n.per, i);
        EXPECT_EQ(m.m_grid->isWalk(m.GetRow(i), m.GetCol(i)), !end) << i;
    }
    EXPECT_EQ(m.mask_isInGuide, -1);
    EXPECT_EQ(view.stops, 1);
    EXPECT_EQ(m.GetNode(4, 0), nullptr);
    EXPECT_EQ(m.GetNode(-1, 0), nullptr);
}

TEST_F(M00301Test, UnknownCheckpointChangesNothing) {
    m.StartNewGame(30002);
    m.StartNewGame(39999);
    EXPECT_EQ(m.m_checkPoint, 30002);
    EXPECT_EQ(store.getString("LocalData_OldScore"), "0,0,30002");
    EXPECT_EQ(m.m_map_row, 4);
}

TEST_F(M00301Test, TouchesOutsideTheOpenSquareAreIgnored) {
    m.StartNewGame(30002);
    stroke({0, 1});  // a line 0 -> 1 to release on
    for (M00301::Pos p : std::vector<M00301::Pos>{{282.5f, 0}, {-282.5f, 0}, {0, 282.5f}, {0, -282.5f}, {400, 400}}) {
        EXPECT_EQ(m.CheckClickPos(p), -1);
        EXPECT_EQ(m.CheckDropPos(0, p), -1);
        m.CheckUpPos(p);
    }
    EXPECT_EQ(line(0), (std::vector<int>{0, 1}));
    // Just inside the far corner is the last cell.
    EXPECT_EQ(m.CheckClickPos({282.4f, -282.4f}), -1);  // cell 15 is empty
    EXPECT_EQ(m.GetMousePosRowCol({282.4f, -282.4f}), (std::pair<float, float>{3, 3}));
}

TEST_F(M00301Test, PressingEmptyDrawsNothingAndPressingAnEndPointStartsAfresh) {
    m.StartNewGame(30002);
    EXPECT_EQ(m.CheckClickPos(centre(5)), -1);
    EXPECT_EQ(m.CheckDropPos(-1, centre(6)), -1);
    EXPECT_TRUE(added.empty());
    stroke({4, 5, 6, 7});
    ASSERT_EQ(line(4), (std::vector<int>{4, 5, 6, 7}));
    clearLog();
    // Either end point erases the whole line.
    EXPECT_EQ(m.CheckClickPos(centre(7)), 7);
    EXPECT_EQ(removed, (std::vector<int>{4, 5, 6, 7}));
    for (int i : {4, 7}) {
        EXPECT_EQ(m.GetNode(i)->type, Node_type::TARGET);
        EXPECT_EQ(line(i), (std::vector<int>{i}));
    }
    EXPECT_EQ(m.GetNode(5)->type, Node_type::NONE);
    // The next drag starts from the pressed end point.
    EXPECT_EQ(m.CheckDropPos(7, centre(6)), -1);
    EXPECT_EQ(line(7), (std::vector<int>{7, 6}));
}

TEST_F(M00301Test, PressingAMiddleCellCutsTheRest) {
    m.StartNewGame(30002);
    stroke({8, 9, 10, 11, 15});
    clearLog();
    EXPECT_EQ(m.CheckClickPos(centre(10)), 10);
    EXPECT_EQ(removed, (std::vector<int>{11, 15}));
    EXPECT_EQ(line(8), (std::vector<int>{8, 9, 10}));
    EXPECT_EQ(m.GetNode(15)->type, Node_type::NONE);
}

TEST_F(M00301Test, CuttingAJoinedLineFreesItsFarEndPoint) {
    m.StartNewGame(30002);
    stroke({0, 1, 2, 3});
    ASSERT_EQ(line(0), (std::vector<int>{0, 1, 2, 3}));
    clearLog();
    EXPECT_EQ(m.CheckClickPos(centre(1)), 1);
    EXPECT_EQ(removed, (std::vector<int>{2, 3}));
    EXPECT_EQ(m.GetNode(3)->type, Node_type::TARGET);
    EXPECT_EQ(m.GetNode(3)->color, 1);
    EXPECT_EQ(line(3), (std::vector<int>{3}));
}

TEST_F(M00301Test, DragFillsSkippedCellsAlongARoute) {
    m.StartNewGame(30002);
    const int ref = m.CheckClickPos(centre(8));
    EXPECT_EQ(m.CheckDropPos(ref, centre(11)), -1);  // three cells away in one frame
    EXPECT_EQ(added, (std::vector<int>{9, 10, 11}));
    EXPECT_EQ(line(8), (std::vector<int>{8, 9, 10, 11}));
    EXPECT_EQ(refreshes, 1);
    for (int i : {9, 10, 11}) {
        EXPECT_EQ(m.GetNode(i)->type, Node_type::SEGMENT);
        EXPECT_EQ(m.GetNode(i)->color, 3);
    }
    // Staying on the tail changes nothing.
    clearLog();
    EXPECT_EQ(m.CheckDropPos(ref, centre(11)), -1);
    EXPECT_EQ(refreshes, 0);
}

TEST_F(M00301Test, DraggingBackShortensTheLine) {
    m.StartNewGame(30002);
    stroke({8, 9, 10, 11});
    clearLog();
    EXPECT_EQ(m.CheckDropPos(8, centre(10)), 10);
    EXPECT_EQ(removed, (std::vector<int>{11}));
    EXPECT_EQ(line(8), (std::vector<int>{8, 9, 10}));
    clearLog();
    // Back onto the head: the first segment stays; the head becomes the reference.
    EXPECT_EQ(m.CheckDropPos(10, centre(8)), 8);
    EXPECT_EQ(removed, (std::vector<int>{10}));
    EXPECT_EQ(line(8), (std::vector<int>{8, 9}));
}

TEST_F(M00301Test, LineStopsBeforeAnotherColoursEndPoint) {
    m.StartNewGame(30002);
    stroke({0, 1});
    clearLog();
    EXPECT_EQ(m.CheckDropPos(0, centre(4)), -1);  // route 1 -> 5 -> 4; 0 itself is no way through
    EXPECT_EQ(added, (std::vector<int>{5}));
    EXPECT_EQ(line(0), (std::vector<int>{0, 1, 5}));
    EXPECT_EQ(m.GetNode(4)->type, Node_type::TARGET);
    EXPECT_EQ(line(4), (std::vector<int>{4}));
}

TEST_F(M00301Test, CrossingAnotherLineTakesTheCellAndClearsTheRestOfIt) {
    m.StartNewGame(30002);
    stroke({4, 5, 6, 7});  // colour 2 joined
    stroke({0, 1});
    clearLog();
    EXPECT_EQ(m.CheckDropPos(0, centre(5)), -1);
    EXPECT_TRUE(added.empty());  // the crossed cell keeps its piece, recoloured
    EXPECT_EQ(removed, (std::vector<int>{6, 7}));
    EXPECT_EQ(line(0), (std::vector<int>{0, 1, 5}));
    EXPECT_EQ(m.GetNode(5)->color, 1);
    EXPECT_EQ(line(4), (std::vector<int>{4}));
    EXPECT_EQ(line(7), (std::vector<int>{7}));
    EXPECT_EQ(m.GetNode(6)->type, Node_type::NONE);
}

TEST_F(M00301Test, CompleteLineIgnoresDragsUntilPressedAgain) {
    m.StartNewGame(30002);
    stroke({0, 1, 2, 3});
    clearLog();
    EXPECT_EQ(m.CheckDropPos(0, centre(6)), -1);
    EXPECT_EQ(m.CheckDropPos(3, centre(1)), -1);
    EXPECT_TRUE(added.empty());
    EXPECT_TRUE(removed.empty());
    EXPECT_EQ(line(0), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(M00301Test, ReleaseOnTheLastCellBesideTheEndPointJoinsIt) {
    m.StartNewGame(30002);
    int ref = m.CheckClickPos(centre(0));
    m.CheckDropPos(ref, centre(2));
    m.CheckUpPos(centre(1));  // not the tail: nothing
    EXPECT_EQ(line(0), (std::vector<int>{0, 1, 2}));
    clearLog();
    m.CheckUpPos(centre(2));
    EXPECT_EQ(line(0), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(added, (std::vector<int>{3}));
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(m.CheckIsConnected(*m.GetNode(0)));
    EXPECT_TRUE(m.CheckIsConnected(*m.GetNode(3)));

    // Beside its own head only: nothing.
    stroke({4, 5});
    EXPECT_EQ(line(4), (std::vector<int>{4, 5}));
    EXPECT_FALSE(m.CheckIsConnected(*m.GetNode(4)));
}

TEST_F(M00301Test, VictoryNeedsEveryEndPointJoinedAndNoEmptyCell) {
    m.StartNewGame(30002);
    stroke({0, 1, 2, 3});
    stroke({4, 5, 6, 7});
    stroke({8, 9, 13, 12});  // joined, but 10, 11, 14 and 15 stay empty
    EXPECT_TRUE(m.CheckIsConnected(*m.GetNode(12)));
    EXPECT_FALSE(m.CheckIsVictory());
    EXPECT_EQ(view.victories, 0);
    stroke({9, 10, 11, 15, 14, 13, 12});  // reroute from the middle
    EXPECT_EQ(view.victories, 1);
    EXPECT_FALSE(m.mask_isVictory);  // the controller sets it with its dialog
}

TEST_F(M00301Test, VictoryRecordsProgressAndUnlocksTheNextChapter) {
    m.StartNewGame(30002);
    m.SaveScore();
    EXPECT_EQ(m.m_topCheckPoint, 30002);
    EXPECT_EQ(GM::GetInstance().GetScoreRecord(3), 30002);
    EXPECT_EQ(GM::GetInstance().GetG003ScoreRecord(301), 30002);
    EXPECT_EQ(GM::GetInstance().GetG003ScoreRecord(302), 0);

    m.StartNewGame(30001);  // an earlier checkpoint never lowers the records
    m.SaveScore();
    EXPECT_EQ(GM::GetInstance().GetScoreRecord(3), 30002);
    EXPECT_EQ(GM::GetInstance().GetG003ScoreRecord(301), 30002);
}

TEST_F(M00301Test, RouteSearchLeavesEndPointsBlocked) {
    m.StartNewGame(30002);
    EXPECT_EQ(m.GetPathNode(0, 3), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(m.m_grid->isWalk(0, 0));
    EXPECT_FALSE(m.m_grid->isWalk(0, 3));
    EXPECT_EQ(m.GetAroundNode(5), (std::vector<int>{1, 6, 9, 4}));
    EXPECT_EQ(m.GetAroundNode(0), (std::vector<int>{1, 4}));
}

TEST_F(M00301Test, HintDrawsTheFirstWrongColoursSolution) {
    m.StartNewGame(30002);
    GM::GetInstance().AddDiamond(250, false);
    m.GetPrompted();
    EXPECT_EQ(GM::GetInstance().diamond, 150);
    EXPECT_EQ(line(0), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(added, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(m.GetNeedTipsColor(), 2);
}

TEST_F(M00301Test, HintCutsThroughAnotherColoursLine) {
    m.StartNewGame(30002);
    stroke({4, 5, 1, 2});  // colour 2 wanders through colour 1's cells
    GM::GetInstance().AddDiamond(100, false);
    clearLog();
    m.GetPrompted();
    EXPECT_EQ(line(0), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(line(4), (std::vector<int>{4, 5}));  // ends on the cell before the taken one
    EXPECT_EQ(removed, (std::vector<int>{0, 3, 2}));  // colour 1 cleared, then colour 2 cut after cell 1
    EXPECT_EQ(added, (std::vector<int>{2, 3}));
    EXPECT_EQ(m.GetNeedTipsColor(), 2);  // 5 is right, but 6 is missing
}

TEST_F(M00301Test, HintNeedsTheDiamondsOrOpensTheShop) {
    m.StartNewGame(30002);
    std::vector<std::string> pages;
    GlobalEventHandle::OnClickPageButtonHandle.add([&](const std::string& page, int) { pages.push_back(page); });
    GM::GetInstance().AddDiamond(99, false);
    m.GetPrompted();
    EXPECT_EQ(pages, (std::vector<std::string>{"shop"}));
    EXPECT_EQ(GM::GetInstance().diamond, 99);
    EXPECT_EQ(refreshes, 0);
}

// With every cell in its solution colour but one line not joined to its
// second end point (the drag slid off the board), a hint took 100 diamonds
// and changed nothing. It joins that line; on a board with nothing left to
// do it charges nothing.
TEST_F(M00301Test, HintChargesForNothingRegression) {
    m.StartNewGame(30002);
    stroke({0, 1, 2, 3});
    stroke({4, 5, 6, 7});
    int ref = m.CheckClickPos(centre(8));
    m.CheckDropPos(ref, centre(11));
    m.CheckDropPos(ref, centre(15));
    m.CheckDropPos(ref, centre(13));  // tail 13 beside end point 12, not released
    ASSERT_FALSE(m.CheckIsConnected(*m.GetNode(12)));
    GM::GetInstance().AddDiamond(150, false);
    m.GetPrompted();
    EXPECT_TRUE(m.CheckIsConnected(*m.GetNode(12)));
    EXPECT_EQ(view.victories, 1);
    const int award = Configs::Checkpoints().find(30002)->Award;
    EXPECT_EQ(GM::GetInstance().diamond, 50 + award) << "the hint's price, and the award of the win it made";

    clearLog();
    m.GetPrompted();  // the board is solved: nothing to show
    EXPECT_EQ(GM::GetInstance().diamond, 50 + award);
    EXPECT_EQ(refreshes, 0);
}

TEST_F(M00301Test, SolutionListsStartBesideTheFirstSolutionCell) {
    m.StartNewGame(30002);
    m.InitTipsPath();
    ASSERT_EQ(m.m_path.size(), 3u);
    auto cells = [](const std::vector<std::array<int, 3>>& list) {
        std::vector<int> out;
        for (const auto& e : list) out.push_back(e[0]);
        return out;
    };
    EXPECT_EQ(cells(m.m_path[0]), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(cells(m.m_path[2]), (std::vector<int>{8, 9, 10, 11, 15, 14, 13, 12}));
    // The end point listed second in the board text can come first.
    m.StartNewGame(30001);
    m.InitTipsPath();
    EXPECT_EQ(cells(m.m_path[0]), (std::vector<int>{19, 24, 23, 22, 21, 20, 15}));
    EXPECT_EQ(cells(m.m_path[3]), (std::vector<int>{12, 17, 18}));
}

TEST_F(M00301Test, GuideLeadsThroughTheFourLinesOfTheFirstCheckpoint) {
    m.StartNewGame(30001);
    EXPECT_EQ(m.mask_isInGuide, 0);
    EXPECT_EQ(m.l_guides, (std::vector<int>{15, 19, 20, 21, 22, 23, 24}));
    EXPECT_EQ(view.hands, (std::vector<int>{0}));

    EXPECT_EQ(m.CheckClickPos(centre(13)), -1);  // another step's end point
    const int ref = m.CheckClickPos(centre(19));
    ASSERT_EQ(ref, 19);
    EXPECT_EQ(m.CheckDropPos(ref, centre(14)), -1);  // outside the step
    EXPECT_EQ(line(19), (std::vector<int>{19}));

    stroke({19, 24, 20, 15});
    EXPECT_EQ(m.mask_isInGuide, 1);
    EXPECT_EQ(m.l_guides, (std::vector<int>{6, 7, 8, 11, 16}));
    EXPECT_EQ(view.hands, (std::vector<int>{0, 1}));

    // A hint joins colour 2 (the step's own) and moves the guide on.
    GM::GetInstance().AddDiamond(300, false);
    m.GetPrompted();
    EXPECT_EQ(m.mask_isInGuide, 2);
    stroke({13, 14, 4, 0, 10});
    EXPECT_EQ(m.mask_isInGuide, 3);
    stroke({12, 17, 18});
    EXPECT_EQ(m.mask_isInGuide, -1);
    EXPECT_TRUE(m.l_guides.empty());
    EXPECT_EQ(view.hands, (std::vector<int>{0, 1, 2, 3, -1}));
    EXPECT_EQ(view.victories, 1);

    // Any other checkpoint ends a running guide.
    m.StartNewGame(30001);
    m.StartNewGame(30002);
    EXPECT_EQ(m.mask_isInGuide, -1);
}

TEST_F(M00301Test, GuideAdvancesOnAnyJoinEvenByHintOfAnotherColour) {
    m.StartNewGame(30001);
    stroke({16, 11, 6, 7, 8});  // colour 2 is not step 0's line, and its cells are locked
    EXPECT_EQ(m.mask_isInGuide, 0);
    GM::GetInstance().AddDiamond(100, false);
    m.GetPrompted();  // colour 1 is the first wrong colour: it is step 0's line
    EXPECT_EQ(m.mask_isInGuide, 1);
    stroke({12, 17});  // step 1 does not open colour 4's cells
    EXPECT_EQ(line(12), (std::vector<int>{12}));
}

TEST_F(M00301Test, DestroyMapDropsTheHintListsAndTellsTheController) {
    m.StartNewGame(30002);
    GM::GetInstance().AddDiamond(100, false);
    m.GetPrompted();
    EXPECT_TRUE(m.mask_tips_click);
    m.DestroyMap();
    EXPECT_FALSE(m.mask_tips_click);
    EXPECT_EQ(view.destroys, 1);
}

}  // namespace
}  // namespace td::test

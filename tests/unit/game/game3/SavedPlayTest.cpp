// A game-3 board kept across a restart: the lines, paid hints and undo
// history come back, a win is kept from its last join on, and every step that
// changes the board is one store commit. Undo takes back the last drags.
#include <functional>
#include <string>
#include <vector>

#include "GameManager/GM.h"
#include "engine/scene/AlphaGroup.h"
#include "engine/scene/Node.h"
#include "games/game3/G00302.h"
#include "games/game3/SavedBoard.h"
#include "unit/game/core/CrashStates.h"
#include "unit/game/game3/Game3Fixture.h"

namespace td::test {
namespace {

constexpr int kBoard = 39200;

// 4 x 4, one colour to a column but for colour 2, which turns at the bottom:
//   colour 3 down column 0 (0 -> 4 -> 8 -> 12), colour 1 down column 1
//   (1 -> 5 -> 9 -> 13), colour 2 from 2 down column 2 and up column 3 to 3.
// Colour 3 drawn from 0 to 4 and on to the right crosses colour 1 at 5.
TG00301 columns() {
    const std::vector<std::pair<int, int>> cells{
        {3, 0}, {1, 0}, {2, 0}, {2, 0},  //
        {3, 1}, {1, 1}, {2, 1}, {2, 6},  //
        {3, 2}, {1, 2}, {2, 2}, {2, 5},  //
        {3, 0}, {1, 0}, {2, 3}, {2, 4},
    };
    return {kBoard, kBoard + 1, 8, 301, 4, 4, 3, MapText(cells), 30};
}

class SavedPlayTest : public Game3Fixture {
protected:
    SavedPlayTest() { boards({columns()}); }

    // The application dies and starts again on the same store: a new board
    // screen resumes the saved run.
    void restart() {
        const int checkpoint = model().m_checkPoint;
        root().destroyChildren();
        engine::Node::sweepDestroyed();
        GM::GetInstance().LoadLocalData();
        engine::Node* n = engine::Prefabs::instantiate(G00301::kPrefab, root());
        ASSERT_NE(n, nullptr);
        game = n->get<G00301>();
        InstallShellServices(root());
        model().ResumeGame(checkpoint);
        frames(2);
    }
    std::string lines() const { return SavedBoard::LinesOf(game->Model().m_maps); }
    std::vector<int> pieces() const {
        std::vector<int> out;
        for (const engine::NodeHandle& h : game->Blocks())
            if (auto* p = h.get<G00302>()) out.push_back(p->index);
        std::sort(out.begin(), out.end());
        return out;
    }
    bool undoUsable() { return game->btn_undo.get()->get<engine::AlphaGroup>()->interactable(); }
};

TEST_F(SavedPlayTest, LinesAndAPaidHintComeBackAfterARestart) {
    open(kBoard);
    GM::GetInstance().AddDiamond(150, false);
    stroke({0, 4, 8});
    game->OnClickPrompted();  // colour 1's line
    frames(1);
    ASSERT_EQ(GM::GetInstance().Diamond(), 50);
    const std::string before = lines();
    const std::vector<int> shown = pieces();
    restart();
    EXPECT_EQ(lines(), before);
    EXPECT_EQ(pieces(), shown);
    EXPECT_EQ(GM::GetInstance().Diamond(), 50);
    EXPECT_EQ(model().Hinted(), std::vector<int>{1});
    EXPECT_TRUE(game->MapAt(13)->img_star.get()->activeSelf()) << "the hinted line shows joined";
    EXPECT_EQ(game->MapAt(5)->type, Node_type::NONE) << "a line cell's own view stays empty under its piece";
}

TEST_F(SavedPlayTest, ABoardSavedByAnOlderVersionOrForAnotherBoardOpensEmpty) {
    open(kBoard);
    for (const char* saved : {"", "junk", "30001;-1;0;0;;.........................;",
                              "39200;-1;0;0;;.d..............;", "39200;-1;0;0;;u...............;"}) {
        stroke({0, 4, 8});
        store.setString(SavedBoard::LOCALDATA_KEY, saved);
        model().ResumeGame(kBoard);
        frames(1);
        EXPECT_EQ(lines(), std::string(16, '.')) << saved;
        EXPECT_TRUE(game->Blocks().empty()) << saved;
    }
}

// The win is recorded and paid with its last join, before the wave.
TEST_F(SavedPlayTest, AWinIsKeptFromItsLastJoinAndItsDialogShowsAgainAfterARestart) {
    open(kBoard);
    stroke({1, 5, 9, 13});
    GM& gm = GM::GetInstance();
    gm.AddDiamond(200, false);
    game->OnClickPrompted();  // colour 2
    game->OnClickPrompted();  // colour 3: the last join
    ASSERT_TRUE(model().Won());
    frames(1);
    ASSERT_EQ(find("G00303"), nullptr) << "the wave runs before the dialog";
    EXPECT_EQ(gm.GetScoreRecord(3), kBoard);
    EXPECT_EQ(gm.Diamond(), 30);
    restart();
    EXPECT_FALSE(game->m_isCanClick) << "the wave plays again";
    seconds(2);
    ASSERT_NE(find("G00303"), nullptr);
    EXPECT_NE(find("panel_award"), nullptr);
    EXPECT_EQ(gm.Diamond(), 30) << "paid once";
    EXPECT_EQ(gm.GetScoreRecord(3), kBoard);
}

TEST_F(SavedPlayTest, EveryStepThatChangesTheBoardIsOneStoreCommit) {
    open(kBoard);
    GM::GetInstance().AddDiamond(500, false);
    const auto oneCommit = [&](const char* step, const std::function<void()>& play) {
        const auto before = store.commits();
        expectOneSavedState(store, play);
        EXPECT_EQ(store.commits() - before, 1u) << step;
    };
    oneCommit("a stroke", [&] { stroke({0, 4, 8}); });
    oneCommit("a hint", [&] { game->OnClickPrompted(); });  // colour 1
    frames(1);
    oneCommit("an undo", [&] { game->OnClickUndo(); });  // the stroke goes, the hint stays
    oneCommit("a hint", [&] { game->OnClickPrompted(); });  // colour 2
    oneCommit("the winning hint", [&] { game->OnClickPrompted(); });  // colour 3, its records and award
    EXPECT_TRUE(model().Won());
    EXPECT_EQ(GM::GetInstance().GetScoreRecord(3), kBoard);
}

TEST_F(SavedPlayTest, UndoAfterACrossingRestoresTheCutLine) {
    open(kBoard);
    EXPECT_FALSE(undoUsable()) << "nothing to undo";
    stroke({1, 5, 9, 13});
    const std::string joined = lines();
    stroke({0, 4, 5, 6});  // colour 3 crosses colour 1 at 5, which loses 9, 13 and its join
    ASSERT_EQ(game->ExistInBlocks(9), -1);
    ASSERT_FALSE(game->MapAt(13)->img_star.get()->activeSelf());
    ASSERT_TRUE(undoUsable());
    game->OnClickUndo();
    frames(1);
    EXPECT_EQ(lines(), joined);
    EXPECT_NE(game->ExistInBlocks(9), -1);
    EXPECT_TRUE(game->MapAt(13)->img_star.get()->activeSelf());
    game->OnClickUndo();
    frames(1);
    EXPECT_EQ(lines(), std::string(16, '.'));
    EXPECT_FALSE(undoUsable());
}

TEST_F(SavedPlayTest, UndoKeepsTheLastTwentyDragsAcrossARestartAndNeverTakesBackAHint) {
    open(kBoard);
    for (int i = 0; i < 22; ++i) stroke(i % 2 ? std::vector<int>{0, 4} : std::vector<int>{0, 4, 8});
    EXPECT_EQ(model().UndoCount(), 20u);
    GM::GetInstance().AddDiamond(100, false);
    game->OnClickPrompted();  // colour 1
    const std::string hinted = lines();
    stroke({2, 6});
    restart();
    EXPECT_EQ(model().UndoCount(), 20u);
    EXPECT_TRUE(undoUsable());
    game->OnClickUndo();
    frames(1);
    EXPECT_EQ(lines(), hinted);
    // Back beyond the hint: the drag before it goes (colour 3 runs down to
    // its end point again), and the hint's line is drawn again over it.
    game->OnClickUndo();
    frames(1);
    EXPECT_EQ(lines(), "....uu..uu..uu..");
    EXPECT_EQ(GM::GetInstance().Diamond(), 0) << "undo is free";
}

TEST_F(SavedPlayTest, UndoWaitsForTheGuideAndEndsWithTheWin) {
    open(30001);
    stroke({19, 24, 23});
    frames(1);
    EXPECT_EQ(model().UndoCount(), 1u);
    EXPECT_FALSE(undoUsable()) << "during the guide";
    game->OnClickUndo();
    EXPECT_EQ(model().UndoCount(), 1u);

    model().StartNewGame(kBoard);
    GM::GetInstance().AddDiamond(300, false);
    stroke({1, 5, 9, 13});
    frames(1);
    EXPECT_TRUE(undoUsable());
    game->OnClickPrompted();
    game->OnClickPrompted();
    ASSERT_TRUE(model().Won());
    frames(1);
    EXPECT_FALSE(undoUsable()) << "during the victory wave";
}

}  // namespace
}  // namespace td::test

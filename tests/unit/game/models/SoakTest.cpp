// Thousands of random turns and drags through the models, with the board
// invariants checked after every single step.
#include <bit>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/res/Resources.h"
#include "games/common/BoardText.h"
#include "games/game3/M00301.h"
#include "unit/game/models/ModelDriver.h"
#include "unit/game/models/ModelFixture.h"

namespace td::test {
namespace {

// Drives the three models with random moves and checks the whole board as it goes. For games 1 and
// 2 the driver calls a check with the name of each step, which also compares the store with the
// model; game 3 is fed pointer positions directly and its links are walked after each call. Moves
// come from one generator with a fixed seed, and the first two models draw from it too, so a
// failure repeats, but one draw more or less changes all the play that follows.
class SoakTest : public ModelFixture {
protected:
    SoakTest() {
        engine::Resources::setRoot(TD_ASSET_DIR);
        Configs::LoadLifes();
        Configs::LoadLifes2();
        GM::GetInstance().AddDiamond(1'000'000, false);
    }
    int roll(int lo, int hi) { return seeded.range(lo, hi); }

    // The saved board and incoming texts read back to the model's own.
    template <class Model>
    void expectSavedTextsMatch(const Model& m, std::size_t cells, const char* step) {
        const auto board = BoardText::Parse(store.getString("LocalData_OldGame"), cells);
        // Must come before the dereference below. A fatal assertion leaves only this helper, not
        // the test that called it.
        ASSERT_TRUE(board) << step;
        for (std::size_t i = 0; i < cells; ++i) ASSERT_EQ((*board)[i], m.GetNumber(static_cast<int>(i))) << step << " cell " << i;
        ASSERT_EQ(store.getString("LocalData_OldLife"), m.BloodText()) << step;
    }

    engine::Random seeded{20261223};
};

TEST_F(SoakTest, GameOneTurns) {
    store.setInt("LocalData_guide_game0102", 1);
    M001 m([this](int lo, int hi) { return roll(lo, hi); });
    auto check = [&](const char* step) {
        for (int i = 0; i < 25; ++i) ASSERT_GE(m.GetNumber(i), 0) << step;
        // Zeros are legal while a merge is being played out, so the stricter test for a full board
        // waits for this step, when the gaps have been refilled.
        if (std::string(step) == "AfterMergeShown") {
            for (int i = 0; i < 25; ++i) ASSERT_GT(m.GetNumber(i), 0) << "empty cell after gravity, cell " << i;
        }
        ASSERT_EQ(m.bloodList.size(), 5u);
        // Once a zero is seen, no number may follow: 2,4,0,0,0 passes, while 2,0,4,0,0 fails at
        // the 4.
        bool gap = false;
        for (int v : m.bloodList) {
            ASSERT_FALSE(gap && v != 0) << "incoming numbers not packed after " << step;
            gap = gap || v == 0;
        }
        expectSavedTextsMatch(m, 25, step);
    };
    Game1Driver driver(m, check);
    m.Start();
    int merges = 0, games = 1;
    for (int turn = 0; turn < 4000; ++turn) {
        if (m.IsGameOver()) {
            // Half of the lost games continue with refilled life and half start afresh, so both
            // ways out of a game over are soaked.
            if (roll(0, 1)) m.FillLife(false);
            else {
                m.StartNewGame();
                ++games;
            }
        }
        const int cell = roll(0, 24);
        // About one turn in 40 uses a prop; both calls return the number of merges they caused.
        merges += roll(1, 40) == 1 ? driver.useProp(roll(1, 3), cell) : driver.place(cell);
        // A settled board holds no group of three.
        for (int i = 0; i < 25; ++i) ASSERT_LE(m.GetDeletList(i).size(), 2u) << "turn " << turn;
        ASSERT_EQ(m.m_heartIndex, -1);
        ASSERT_FALSE(m.isPlaying);
        ASSERT_GE(m.m_maxScore, m.m_score);
    }
    // Guards against an empty pass: without merges and restarts the checks above would prove
    // little.
    EXPECT_GT(merges, 500);
    EXPECT_GT(games, 1);
}

TEST_F(SoakTest, GameTwoShots) {
    store.setInt("LocalData_guide_game02", 1);
    M002 m([this](int lo, int hi) { return roll(lo, hi); });
    auto check = [&](const char* step) {
        for (int i = 0; i < 35; ++i) {
            const int v = m.GetNumber(i);
            // Zero is an empty cell. The lower bound of 2 is needed because 1 also has a single
            // bit; 6 fails for having two.
            ASSERT_TRUE(v == 0 || (v >= 2 && std::has_single_bit(static_cast<unsigned>(v)))) << step << ": " << v;
        }
        const std::string s = step;
        // Between a merge and the closing up a column may hold a gap, so the shape is checked only
        // at these two steps.
        if (s == "AfterMergeShown" || s == "Shoot") {
            // Columns hang from the top row without gaps.
            for (int c = 0; c < 5; ++c) {
                bool ended = false;
                // Row 6 is the top. With rows 6 and 5 filled, 4 empty and 3 filled, the scan sets
                // the flag at 4 and fails at 3.
                for (int r = 6; r >= 0; --r) {
                    ASSERT_FALSE(ended && m.GetNumber(r, c) != 0) << "gap in column " << c << " after " << step;
                    ended = ended || m.GetNumber(r, c) == 0;
                }
            }
        }
        ASSERT_NE(m.GetBlood(), 0);
        // The shot is saved with its landing, so right after Shoot the store may still lag behind
        // the board.
        if (s != "Shoot") expectSavedTextsMatch(m, 35, step);
    };
    Game2Driver driver(m, check);
    m.Start();
    int merges = 0, restarts = 0, coinsPaid = 0;
    for (int shot = 0; shot < 6000; ++shot) {
        const int col = roll(0, 4);
        const int diamonds = GM::GetInstance().Diamond();
        const int result = driver.shoot(col);
        // The balance was read before the shot, so the difference is what this shot paid.
        coinsPaid += GM::GetInstance().Diamond() - diamonds;
        if (result >= 0) {
            merges += result;
            for (int i = 0; i < 35; ++i) {
                // Stricter than game 1, where a pair may rest: here two equal neighbours already
                // merge.
                ASSERT_LT(m.GetDeletList(i).size(), 2u) << "shot " << shot;
            }
        } else if (roll(0, 2)) {
            // A full column stands for a block on the end line: continue ...
            driver.clearForContinue(M002::GetIndex(0, col));
        } else {
            // ... or start again.
            m.StartNewGame();
            ++restarts;
        }
        // A negative index means that no coin is on the board.
        if (m.m_coinIndex >= 0) {
            ASSERT_EQ(m.GetNumber(m.m_coinIndex), 0) << "coin under a block";
        }
    }
    EXPECT_GT(merges, 1000);
    EXPECT_GT(restarts, 0);
    // Boards with a coin on them are played, and shots land on it.
    EXPECT_GT(coinsPaid, 0);
}

// Every SEGMENT lies on its colour's single line, links run both ways, and
// end points keep their colour.
void expectLinesSound(M00301& m, const std::vector<std::pair<int, int>>& solution, int steps) {
    const int cells = m.m_map_row * m.m_map_col;
    std::map<int, int> drawnLines;  // colour -> lines longer than one cell
    std::set<int> onLines;
    for (int i = 0; i < cells; ++i) {
        const Color_Node& n = *m.GetNode(i);
        // A 0 as the second number of a solution entry marks an end point, and end points must be
        // exactly the TARGET cells, whatever has been drawn.
        ASSERT_EQ(n.type == Node_type::TARGET, solution[i].second == 0) << "cell " << i << " after " << steps;
        if (n.type == Node_type::TARGET) {
            ASSERT_EQ(n.color, solution[i].first);
        }
        if (n.type == Node_type::NONE) {
            ASSERT_EQ(n.color, 0) << i;
            ASSERT_EQ(n.per, i) << i;
            ASSERT_EQ(n.next, i) << i;
        }
        // A cell whose next or per is itself has no neighbour on that side. Otherwise the link
        // must be mirrored: if cell 3 has next 4, cell 4 must have per 3.
        if (n.next != i) {
            ASSERT_EQ(m.GetNode(n.next)->per, i) << "broken link at " << i << " after " << steps;
        }
        if (n.per != i) {
            ASSERT_EQ(m.GetNode(n.per)->next, i) << "broken link at " << i << " after " << steps;
        }
        // Only the head of a drawn line gets past here: an end point with nothing before it and
        // something after it. Untouched end points are skipped.
        if (n.per != i || n.type != Node_type::TARGET || n.next == i) continue;
        ++drawnLines[n.color];
        for (const Color_Node* c = &n;; c = m.GetNode(c->next)) {
            ASSERT_EQ(c->color, n.color) << "cell " << c->index << " on a line of another colour";
            // A failed insert catches a cell shared by two lines, and also stops the walk if the
            // links run in a circle.
            ASSERT_TRUE(onLines.insert(c->index).second) << "cell " << c->index << " on two lines";
            if (c->next == c->index) break;
        }
    }
    // Lines begun from both end points of a colour at once would count as two.
    for (auto [colour, lines] : drawnLines) ASSERT_LE(lines, 1) << "colour " << colour;
    for (int i = 0; i < cells; ++i)
        if (m.GetNode(i)->type == Node_type::SEGMENT) {
            // Finds pieces cut loose from their end point, which no walk from a head could reach.
            ASSERT_TRUE(onLines.count(i)) << "stray segment " << i << " after " << steps;
        }
}

TEST_F(SoakTest, GameThreeDrags) {
    // 5 x 5: five colours, two of them bending.
    const std::vector<std::pair<int, int>> board{
        {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 0},  //
        {2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 0},  //
        {3, 0}, {3, 1}, {4, 0}, {4, 1}, {4, 2},  //
        {3, 0}, {3, 2}, {5, 0}, {5, 1}, {4, 3},  //
        {3, 4}, {3, 3}, {5, 0}, {5, 2}, {4, 0},
    };
    // Builds the table's text form in row order, [[1,0],[1,1], and so on up to [4,0]]; the
    // separator goes before every entry but the first.
    std::string text = "[[";
    for (std::size_t i = 0; i < board.size(); ++i)
        text += (i ? "],[" : "") + std::to_string(board[i].first) + "," + std::to_string(board[i].second);
    text += "]]";
    Configs::Fill(Configs::TG00301, std::vector<TG00301>{{30002, 0, 1, 301, 5, 5, 5, text, 10}});

    M00301 m;
    int victories = 0;
    struct Counter : IG00301 {
        int* v;
        explicit Counter(int* v) : v(v) {}
        void ShowVictory() override { ++*v; }
        void PlayHandAnimation(int) override {}
        void StopHandAnimation() override {}
        void DestroyMap() override {}
    } view(&victories);
    m.controller = &view;
    m.StartNewGame(30002);

    // A random point around a cell's centre, up to 40 units off on each axis. Cell 7 is column 2,
    // row 1, so its centre lies 2.5 widths from the left edge and 1.5 from the top.
    auto pos = [&](int cell) {
        const float w = M00301::MAP_WIDTH / 5;
        return M00301::Pos{-282.5f + (cell % 5 + 0.5f) * w + static_cast<float>(roll(-40, 40)),
                           282.5f - (cell / 5 + 0.5f) * w + static_cast<float>(roll(-40, 40))};
    };
    int steps = 0;
    for (int touch = 0; touch < 3000; ++touch) {
        if (roll(1, 50) == 1) {
            m.GetPrompted();
            expectLinesSound(m, board, ++steps);
        }
        if (roll(1, 200) == 1) m.StartNewGame(30002);
        if (touch % 100 == 99) {
            // Hints alone put every colour on its solution cells. A line left
            // short of its end point is joined by a release on its tail, or
            // pressed away so that the next hint draws it whole.
            const int before = victories;
            // The rounds are capped so that a board that can't be finished fails the assertion
            // below instead of looping for good.
            for (int round = 0; round < 20 && victories == before; ++round) {
                if (m.GetNeedTipsColor() != 0) {
                    m.GetPrompted();
                } else {
                    for (int i = 0; i < 25; ++i) {
                        const Color_Node& n = *m.GetNode(i);
                        // A segment without a next cell is the tail of an unfinished line. The
                        // node is read anew for each cell, as an earlier release may have changed
                        // the links.
                        if (n.type == Node_type::SEGMENT && n.next == i) m.CheckUpPos(pos(i));
                    }
                    for (int i = 0; i < 25 && victories == before; ++i) {
                        if (m.GetNode(i)->type == Node_type::TARGET && !m.CheckIsConnected(*m.GetNode(i))) {
                            m.CheckClickPos(pos(i));
                            // One press a round is enough: it makes the colour need a hint again,
                            // which the next round draws.
                            break;
                        }
                    }
                }
                expectLinesSound(m, board, ++steps);
            }
            // Exactly one more: a win reported twice fails as well.
            ASSERT_EQ(victories, before + 1) << "board not won at touch " << touch;
            m.StartNewGame(30002);
        }
        int ref = m.CheckClickPos(pos(roll(0, 24)));
        expectLinesSound(m, board, ++steps);
        const int moves = roll(1, 8);
        int at = 0;
        // If the press picked up nothing, no moves are made, but the release below is still sent,
        // at cell 0.
        for (int k = 0; k < moves && ref != -1; ++k) {
            at = roll(0, 24);
            const int r = m.CheckDropPos(ref, pos(at));
            if (r != -1) ref = r;
            expectLinesSound(m, board, ++steps);
        }
        m.CheckUpPos(pos(at));
        expectLinesSound(m, board, ++steps);
        // Assertions in expectLinesSound return only from that function, so without this the drags
        // would go on over a broken board.
        if (::testing::Test::HasFatalFailure()) return;
    }
    // Press and release alone give 6000 steps over 3000 touches, so passing 10000 takes plenty of
    // checked moves too.
    EXPECT_GT(steps, 10000);
    EXPECT_GT(victories, 0);
}

}  // namespace
}  // namespace td::test

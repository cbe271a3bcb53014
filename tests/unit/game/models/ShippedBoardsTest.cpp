// The game-3 model against the shipped checkpoint table: every board is won
// by drawing its solution, and the first checkpoint's guide matches its board.
#include <string>
#include <vector>

#include "engine/res/Resources.h"
#include "games/game3/M00301.h"
#include "unit/game/models/ModelFixture.h"

namespace td::test {
namespace {

// Plays the game 3 model on the real checkpoint tables with no screen behind it. The view stands
// in for the controller and only counts victories and records the hand routes asked for. A test
// starts a checkpoint, feeds the model hints or pointer positions, then reads the view, the guide
// step or the records kept by GM.
struct VictoryCounter : IG00301 {
    int victories = 0;
    std::vector<int> hands;
    void ShowVictory() override { ++victories; }
    void PlayHandAnimation(int idx) override { hands.push_back(idx); }
    void StopHandAnimation() override {}
    void DestroyMap() override {}
};

class ShippedBoardsTest : public ModelFixture {
protected:
    ShippedBoardsTest() {
        engine::Resources::setRoot(TD_ASSET_DIR);
        Configs::LoadG003();
        Configs::LoadG00301();
        m.controller = &view;
    }
    // Inverse of the model's hit test: x grows to the right from -282.5 and y falls from 282.5, so
    // row 0 is at the top. The column count belongs to the current board, so call this only after
    // StartNewGame.
    M00301::Pos centre(int idx) const {
        const float w = M00301::MAP_WIDTH / static_cast<float>(m.m_map_col);
        return {-282.5f + (m.GetCol(idx) + 0.5f) * w, 282.5f - (m.GetRow(idx) + 0.5f) * w};
    }
    VictoryCounter view;
    M00301 m;
};

TEST_F(ShippedBoardsTest, EveryBoardIsWonByOneHintPerColour) {
    ASSERT_FALSE(Configs::Checkpoints().empty());
    for (const TG00301& board : Configs::Checkpoints()) {
        m.StartNewGame(board.ID);
        m.StopNoviceGuide();
        // Funds exactly one hint per colour: a board with Target 5 gets five times TIPS_PRICE.
        GM::GetInstance().AddDiamond(M00301::TIPS_PRICE * board.Target, false);
        const int before = view.victories;
        for (int c = 1; c <= board.Target; ++c) {
            // Colours count from 1 and m_path from 0, so colour 1 is checked on the first cell of
            // m_path[0].
            ASSERT_EQ(m.GetNeedTipsColor(), c) << board.ID;
            m.GetPrompted();
            ASSERT_TRUE(m.CheckIsConnected(*m.GetNode(m.m_path[c - 1].front()[0]))) << board.ID << " colour " << c;
        }
        EXPECT_EQ(view.victories, before + 1) << board.ID;
        m.DestroyMap();
    }
}

TEST_F(ShippedBoardsTest, FirstCheckpointGuideFollowsItsBoard) {
    // Each step's hand route, drawn as one stroke, joins that step's line.
    const std::vector<std::vector<int>> routes{
        {19, 24, 20, 15}, {16, 6, 8}, {13, 14, 4, 0, 10}, {12, 17, 18}};
    m.StartNewGame(M00301::GUIDE_CHECKPOINT);
    for (std::size_t step = 0; step < routes.size(); ++step) {
        ASSERT_EQ(m.mask_isInGuide, static_cast<int>(step));
        int ref = m.CheckClickPos(centre(routes[step].front()));
        ASSERT_NE(ref, -1) << "step " << step;
        for (std::size_t k = 1; k < routes[step].size(); ++k) {
            const int r = m.CheckDropPos(ref, centre(routes[step][k]));
            // A -1 keeps the last accepted reference, so the stroke goes on from there.
            if (r != -1) ref = r;
        }
        m.CheckUpPos(centre(routes[step].back()));
    }
    EXPECT_EQ(m.mask_isInGuide, -1);
    // Four steps play hands 0 to 3; the closing -1 comes with the end of the guide.
    EXPECT_EQ(view.hands, (std::vector<int>{0, 1, 2, 3, -1}));
    EXPECT_EQ(view.victories, 1);
}

TEST_F(ShippedBoardsTest, WinningAChaptersLastCheckpointUnlocksTheNext) {
    const TG00301* last = nullptr;
    // No break here: later rows overwrite earlier ones, which leaves the chapter's last row in
    // table order.
    for (const TG00301& b : Configs::Checkpoints())
        if (b.G003 == 301) last = &b;
    ASSERT_NE(last, nullptr);
    const TG00301* next = Configs::Checkpoints().find(last->Next);
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next->G003, 301);
    // The record tells a locked chapter (-1) from one that is open but has no checkpoint won (0).
    EXPECT_EQ(GM::GetInstance().GetG003ScoreRecord(next->G003), -1);
    m.StartNewGame(last->ID);
    m.SaveScore();
    EXPECT_EQ(GM::GetInstance().GetG003ScoreRecord(next->G003), 0);
    EXPECT_EQ(GM::GetInstance().GetG003ScoreRecord(301), last->ID);
}

}  // namespace
}  // namespace td::test

// The game-2 screen driven through its views: the flight of a shot, the
// push-backs, input during a step and the pause window.
#include "games/game2/G002.h"

#include <string>

#include "GameManager/Constant.h"
#include "GameManager/GM.h"
#include "Utils/Utils.h"
#include "engine/res/Prefabs.h"
#include "engine/scene/Node.h"
#include "games/game2/G00201.h"
#include "games/game2/M002.h"
#include "shell/DialogManager.h"
#include "shell/ShellServices.h"
#include "unit/game/shell/ShellFixture.h"

namespace td::test {
namespace {

class G002Test : public ShellFixture {
protected:
    // A saved run with the guide done: one 8 in the top row of column 0, the
    // board at height y, the next number 2.
    void startSaved(float y = 0) {
        store.setInt(Constant::LOCAL_DATA_GUIDE_GAME02, 1);
        store.setInt(Constant::LOCAL_DATA_GAME_ID, 2);
        std::string board;
        for (int i = 0; i < 35; ++i) board += (i ? "," : "") + std::string(i == 30 ? "8" : "0");
        store.setString(Constant::LOCAL_DATA_OLD_GAME, board);
        store.setString(Constant::LOCAL_DATA_OLD_LIFE, "0,0,2,0,0");
        store.setFloat(Constant::LOCAL_DATA_OLD_POS_Y, y);
        GM::GetInstance().LoadLocalData();
        InstallShellServices(root());
        // The screen alone, as the game list builds it under its game area.
        screen = engine::Prefabs::instantiate("Prefabs/G002", root());
        ASSERT_NE(screen, nullptr);
        game = screen->get<G002>();
        frames(2);
    }
    M002& model() { return game->Model(); }
    float mapY() { return game->m_map.get()->position().y; }
    int tiles() {
        int n = 0;
        for (int i = 0; i < 35; ++i) n += game->BlockAt(i) != nullptr;
        return n;
    }

    engine::Node* screen = nullptr;
    G002* game = nullptr;
};

TEST_F(G002Test, ShotFliesFromItsLauncherToTheCellAtFiveHundredUnitsASecond) {
    startSaved();
    const float launcherY = game->m_map.get()->worldToLocal(game->bloodPosList[2].get()->worldPosition()).y;
    const float flight = (G00201::GetToPosition(6, 2).y - launcherY) / 500;
    game->OnClickBox(2);
    ASSERT_NE(find("tile_flying"), nullptr);
    seconds(flight - 0.05f);
    EXPECT_TRUE(model().isPlaying) << "still in flight";
    EXPECT_EQ(game->BlockAt(32), nullptr);
    seconds(0.1f);
    EXPECT_FALSE(model().isPlaying);
    ASSERT_NE(game->BlockAt(32), nullptr);
    EXPECT_EQ(game->BlockAt(32)->node().position(), G00201::GetToPosition(32));
}

TEST_F(G002Test, InputDuringAFlightIsDropped) {
    startSaved();
    game->OnClickBox(1);
    game->OnClickBox(1);
    game->OnClickProp(2);
    game->OnClickBox(3);
    EXPECT_EQ(model().m_curPropId, 0);
    seconds(2);
    EXPECT_EQ(tiles(), 2) << "the 8 and one shot";
    EXPECT_EQ(model().GetNumber(6, 3), 0);
}

// A push-back that started while another ran moved by both of them from a
// board already partly lifted, so quick landings lifted it too far.
TEST_F(G002Test, PushBacksAddUpExactlyAndNeverLiftAboveTheStart) {
    struct Case {
        float start;
        float expected;
    };
    for (Case c : {Case{-400, -250}, Case{-120, 0}}) {
        startSaved(c.start);
        game->BackMap(1);  // a landing: 50
        frames(3);         // half way through its 0.1 s
        game->BackMap(2);  // a merge: 100
        seconds(0.3f);
        EXPECT_FLOAT_EQ(mapY(), c.expected) << c.start;
        EXPECT_FLOAT_EQ(game->m_mask.get()->position().y, c.expected + G002::kBoardHeight) << c.start;
        EXPECT_FALSE(game->m_isBack);
        EXPECT_FLOAT_EQ(store.getFloat(Constant::LOCAL_DATA_OLD_POS_Y, 1), c.expected) << c.start;
        screen->destroy();
        frames(1);
    }
}

// The back key closed the pause window without its continue step and left
// the board paused for good.
TEST_F(G002Test, PauseWindowClosedByTheBackKeyLetsTheBoardSinkAgain) {
    startSaved(-100);
    game->OnClickBox(4);
    seconds(2);
    ASSERT_TRUE(game->Descending());
    game->OnClickReturn(nullptr);
    frames(20);
    ASSERT_NE(find("pause"), nullptr);
    EXPECT_TRUE(model().m_isPuase);
    const float still = mapY();
    seconds(1);
    EXPECT_FLOAT_EQ(mapY(), still) << "paused";
    Utils::AndroidBack(nullptr);
    frames(30);
    EXPECT_EQ(find("pause"), nullptr);
    EXPECT_FALSE(model().m_isPuase);
    EXPECT_LT(mapY(), still);
}

}  // namespace
}  // namespace td::test

// The game-2 screen driven through its views: the flight of a shot, the
// push-backs, input during a step and the pause window.
#include "games/game2/G002.h"

#include <functional>
#include <limits>
#include <string>

#include "GameManager/Constant.h"
#include "GameManager/GM.h"
#include "engine/core/Random.h"
#include "engine/res/Prefabs.h"
#include "engine/scene/Node.h"
#include "games/game2/G00201.h"
#include "games/game2/M002.h"
#include "platform/VideoReward.h"
#include "shell/ShellServices.h"
#include "ui/Confirm.h"
#include "ui/DialogManager.h"
#include "ui/Utils.h"
#include "unit/engine/core/LogCapture.h"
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

// The hint "tap a column" opened over every board, and on a resumed board
// it hid the lower rows the player had to read before the first shot.
TEST_F(G002Test, HintCoversNoResumedBoardPastTheGuide) {
    startSaved();
    EXPECT_FALSE(game->m_txt_tips.get()->activeSelf());
    model().StartNewGame();  // an empty board: the hint shows until the first shot
    frames(1);
    EXPECT_TRUE(game->m_txt_tips.get()->activeSelf());
    game->OnClickBox(2);
    EXPECT_FALSE(game->m_txt_tips.get()->activeSelf());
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

// A saved height above the start or below the end line (damage) placed the
// board there: off the screen, or past the line. It reads as the start now.
TEST_F(G002Test, SavedHeightOutsideTheBoardsWayWasUsedAsStored) {
    for (float y : {5000.0f, -5000.0f, std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(y);
        engine::test::LogCapture log;
        startSaved(y);
        EXPECT_FLOAT_EQ(mapY(), 0);
        EXPECT_FLOAT_EQ(game->m_mask.get()->position().y, G002::kBoardHeight);
        EXPECT_TRUE(log.contains("\"LocalData_OldPosY\" holds"));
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

// The free-diamonds video (the advert simulator here) opened over a running
// board and the board kept sinking under it, 65 units in 6.5 s.
TEST_F(G002Test, BoardStandsStillUnderAnAdvertOrADialogAndSinksAgainWhenItCloses) {
    struct Case {
        const char* name;
        std::function<void()> open;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"free-diamonds video",
         [&] {
             host.setVideoAnswer(engine::DesktopHost::VideoAnswer::Simulate);
             VideoReward::Show(240);
         },
         [&] { seconds(5.5f); }},
        {"confirmation", [] { Utils::ShowConfirm([] {}, "TXT_NO_50052", true); },
         [&] { find("confirm")->get<Confirm>()->OnClickOk(); }},
    };
    startSaved(-100);
    game->OnClickBox(4);
    seconds(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(game->Descending());
        c.open();
        frames(2);
        ASSERT_TRUE(DialogManager::GetInstance()->IsShow());
        const float still = mapY();
        seconds(3);
        EXPECT_FLOAT_EQ(mapY(), still);
        c.close();
        frames(2);
        EXPECT_FALSE(DialogManager::GetInstance()->IsShow());
        const float closed = mapY();
        seconds(1);
        EXPECT_LT(mapY(), closed - 5) << "sinks again once the window is gone";
    }
}

TEST_F(G002Test, AimingFromTheLauncherRowShowsWhereTheShotLandsAndShootsOnRelease) {
    startSaved();
    const auto launcher = [this](int k) { return game->bloodPosList[k].get()->worldPosition(); };
    engine::Node* marker = game->m_img_marker.get();
    scene->pointerDown(launcher(0));
    frames(1);
    ASSERT_TRUE(marker->activeInHierarchy());
    EXPECT_EQ(marker->position(), G00201::GetToPosition(5, 0)) << "under the 8 in column 0";
    EXPECT_EQ(find("blood_2")->parent()->name(), "launcher_0") << "the number follows the finger";
    for (int i = 1; i <= 10; ++i) {
        scene->pointerMove(launcher(0) + (launcher(3) - launcher(0)) * (i / 10.0f));
        frames(1);
    }
    EXPECT_EQ(marker->position(), G00201::GetToPosition(6, 3));
    scene->pointerUp(launcher(3));
    frames(1);
    EXPECT_FALSE(marker->activeInHierarchy());
    EXPECT_EQ(find("blood_2")->parent()->name(), "launcher_2");
    EXPECT_EQ(model().GetNumber(6, 3), 2) << "shot into the column it was released on";

    // A drag that leaves the launcher row shoots nothing.
    seconds(2);
    scene->pointerDown(launcher(1));
    frames(1);
    scene->pointerMove({0, 300});
    frames(1);
    scene->pointerUp({0, 300});
    frames(1);
    EXPECT_FALSE(model().isPlaying);
    EXPECT_EQ(tiles(), 2);
}

// Views that agree with the model: one active tile at its cell for every
// number on the board, none elsewhere, the incoming number on launcher 2.
void ExpectViewsMatchModel(G002& game, M002& model, int step) {
    for (int i = 0; i < 35; ++i) {
        G00201* tile = game.BlockAt(i);
        if (model.GetNumber(i) == 0) {
            EXPECT_TRUE(tile == nullptr || !tile->node().activeInHierarchy()) << "step " << step << " cell " << i;
            continue;
        }
        ASSERT_NE(tile, nullptr) << "step " << step << " cell " << i;
        EXPECT_TRUE(tile->node().activeInHierarchy()) << "step " << step << " cell " << i;
        EXPECT_EQ(tile->Number(), model.GetNumber(i)) << "step " << step << " cell " << i;
        EXPECT_EQ(tile->Index(), i) << "step " << step;
        EXPECT_EQ(tile->node().parent(), game.m_map.get()) << "step " << step << " cell " << i;
        EXPECT_NEAR(tile->node().position().x, G00201::GetToPosition(i).x, 0.01f) << "step " << step << " cell " << i;
        EXPECT_NEAR(tile->node().position().y, G00201::GetToPosition(i).y, 0.01f) << "step " << step << " cell " << i;
    }
    int shown = 0;
    for (const auto& child : game.m_map.get()->children())
        shown += child->activeSelf() && child->get<G00201>() != nullptr;
    int numbers = 0;
    for (int i = 0; i < 35; ++i) numbers += model.GetNumber(i) != 0;
    EXPECT_EQ(shown, numbers) << "step " << step << ": a tile too many on the board";
    G00201* life = game.LifeAt(M002::BLOOD_SLOT);
    ASSERT_NE(life, nullptr) << "step " << step;
    EXPECT_EQ(life->Number(), model.GetBlood()) << "step " << step;
    EXPECT_EQ(life->node().parent(), game.bloodPosList[2].get()) << "step " << step;
}

TEST_F(G002Test, RandomInputNeverLeavesTheBoardHalfUpdated) {
    store.setInt(Constant::LOCAL_DATA_DIAMOND, 100000);
    startSaved(-200);
    engine::Random dice(4321);
    const auto launcher = [this](int k) { return game->bloodPosList[k].get()->worldPosition(); };
    const auto idle = [this] {
        for (int i = 0; i < 60 * 30 && (model().isPlaying || game->m_isBack); ++i) frames(1);
        frames(1);
    };
    for (int step = 0; step < 300; ++step) {
        // Answer whatever window is open so that play goes on.
        if (find("finish")) tap(dice.range(0, 1) ? "m_btn_continue" : "m_btn_coins");
        if (find("G00203")) tap("m_btn_again");
        if (find("pause")) tap(dice.range(0, 3) ? "m_btn_continue" : "m_btn_refresh");
        const int col = dice.range(0, 4);
        switch (dice.range(0, 7)) {
        case 0:
        case 1: game->OnClickBox(col); break;
        case 2: {  // a drag along the launcher row, released anywhere
            scene->pointerDown(launcher(col));
            frames(1);
            const engine::Vec2 to{dice.rangeFloat(-400, 400), dice.rangeFloat(-640, -300)};
            for (int i = 1; i <= 5; ++i) {
                scene->pointerMove(launcher(col) + (to - launcher(col)) * (i / 5.0f));
                frames(1);
            }
            scene->pointerUp(to);
            break;
        }
        case 3: game->OnClickProp(dice.range(1, 3)); break;
        case 4:
            if (G00201* tile = game->BlockAt(dice.range(0, 34))) tile->OnClick();
            break;
        case 5: Utils::AndroidBack([this] { game->OnClickReturn(nullptr); }); break;
        case 6:  // a level-up dialog pauses the board mid-step and lets it go
            model().m_isPuase = true;
            frames(dice.range(0, 30));
            model().m_isPuase = false;
            break;
        default: break;
        }
        frames(dice.range(0, 20));
        if (dice.range(0, 3) == 0) continue;  // more input while a step may still run
        idle();
        if (DialogManager::GetInstance()->IsShow() || model().m_curPropId != 0) continue;
        ExpectViewsMatchModel(*game, model(), step);
        if (HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace td::test

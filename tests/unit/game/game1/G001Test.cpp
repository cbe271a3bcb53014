// The game-1 screen driven through its views: the guide, placements and
// merges, input during a step, props, the end of the game and its dialogs.
#include "games/game1/G001.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "GameManager/Constant.h"
#include "GameManager/GM.h"
#include "GameManager/GlobalEventHandle.h"
#include "Utils/Language.h"
#include "engine/audio/Audio.h"
#include "engine/res/Prefabs.h"
#include "engine/scene/Node.h"
#include "games/common/BoardText.h"
#include "games/common/Finish.h"
#include "games/game1/G00101.h"
#include "games/game1/G00102.h"
#include "games/game1/G00105.h"
#include "games/game1/M001.h"
#include "shell/ShellServices.h"
#include "ui/DialogManager.h"
#include "ui/Look.h"
#include "ui/Utils.h"
#include "unit/game/core/CrashStates.h"
#include "unit/game/shell/ShellFixture.h"

namespace td::test {
namespace {

const char* kCheckerboard = "1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1";

class G001Test : public ShellFixture {
protected:
    // A saved run on this board, or a fresh store when board is null.
    void startWith(const char* board, const char* life = "1,1,1,1,1", int diamonds = 0) {
        if (board) {
            store.setInt(Constant::LOCAL_DATA_GUIDE_GAME0102, 1);
            store.setInt(Constant::LOCAL_DATA_GAME_ID, 1);
            store.setString(Constant::LOCAL_DATA_OLD_GAME, board);
            store.setString(Constant::LOCAL_DATA_OLD_LIFE, life);
            store.setInt(Constant::LOCAL_DATA_DIAMOND, diamonds);
        }
        GM::GetInstance().LoadLocalData();
        InstallShellServices(root());
        pageToken = GlobalEventHandle::OnClickPageButtonHandle.add(
            [this](const std::string& name, int) { pages.push_back(name); });
        // The screen alone, as the game list builds it under its game area.
        screen = engine::Prefabs::instantiate("Prefabs/G001", root());
        ASSERT_NE(screen, nullptr);
        game = screen->get<G001>();
        frames(2);
    }
    M001& model() { return game->Model(); }
    std::string boardText() { return store.getString(Constant::LOCAL_DATA_OLD_GAME, ""); }
    // Drags slot 0 so that the number, floating 100 units above the finger, ends over the point.
    void dropAt(engine::Vec2 target) {
        drag(find("blood_0")->worldPosition(), {target.x, target.y - 100});
    }
    // Runs frames until the chain (falls, merges, a heart) has ended.
    void settle() {
        for (int i = 0; i < 60 * 30 && (model().isPlaying || model().m_heartIndex != -1); ++i) frames(1);
        frames(1);
    }
    engine::Vec2 cellCentre(int index) { return find(("block_" + std::to_string(index)).c_str())->worldPosition(); }

    ~G001Test() override { GlobalEventHandle::OnClickPageButtonHandle.remove(pageToken); }

    engine::Node* screen = nullptr;
    G001* game = nullptr;
    std::vector<std::string> pages;  // the pages the screen asked the main screen for
    engine::EventToken pageToken = 0;
};

// Views that agree with the model: every cell has one active view at its
// place showing its number, every incoming slot a view showing its value.
void ExpectViewsMatchModel(G001& game, M001& model, int step) {
    for (int i = 0; i < 25; ++i) {
        G00101* b = game.BlockAt(i);
        ASSERT_NE(b, nullptr) << "step " << step << " cell " << i;
        EXPECT_TRUE(b->node().activeInHierarchy()) << "step " << step << " cell " << i;
        EXPECT_GT(model.GetNumber(i), 0) << "step " << step << " cell " << i;
        EXPECT_EQ(b->Number(), model.GetNumber(i)) << "step " << step << " cell " << i;
        EXPECT_EQ(b->Index(), i) << "step " << step;
        EXPECT_NEAR(b->node().position().x, (i % 5) * 120.0f - 240, 0.01f) << "step " << step << " cell " << i;
        EXPECT_NEAR(b->node().position().y, (i / 5) * 120.0f - 240, 0.01f) << "step " << step << " cell " << i;
    }
    for (int k = 0; k < 5; ++k) {
        G00105* v = game.LifeAt(k);
        if (model.bloodList[k] == 0) {
            EXPECT_EQ(v, nullptr) << "step " << step << " slot " << k;
        } else {
            ASSERT_NE(v, nullptr) << "step " << step << " slot " << k;
            EXPECT_EQ(v->Number(), model.bloodList[k]) << "step " << step << " slot " << k;
        }
    }
}

TEST_F(G001Test, GuideRefusesOtherCellsThenMergesSixTwosOnTheCentre) {
    startWith(nullptr);
    EXPECT_TRUE(find("m_mask") != nullptr);
    dropAt(cellCentre(6));
    seconds(0.3f);
    EXPECT_EQ(model().bloodList[0], 1) << "a refused drop keeps the number";
    EXPECT_EQ(store.getInt(Constant::LOCAL_DATA_GUIDE_GAME0102, 0), 0);

    dropAt(cellCentre(12));
    seconds(0.25f);
    EXPECT_EQ(store.getInt(Constant::LOCAL_DATA_GUIDE_GAME0102, 0), 1);
    EXPECT_EQ(find("m_mask"), nullptr);
    EXPECT_EQ(model().m_score, 100);
    EXPECT_EQ(model().GetNumber(12), 3);
    for (int c : {7, 11, 13, 16, 18}) EXPECT_EQ(model().GetNumber(c), 0) << c;
}

TEST_F(G001Test, MergeWaveMovesTheFarCellsFirst) {
    startWith(nullptr);
    dropAt(cellCentre(12));
    for (int i = 0; i < 30 && model().m_score == 0; ++i) frames(1);
    ASSERT_EQ(model().m_score, 100);
    const float far = find("block_16")->position().y;   // two steps from the target
    const float near = find("block_11")->position().y;  // next to it
    seconds(0.05f);
    EXPECT_LT(find("block_16")->position().y, far - 1) << "the far cell starts at once";
    EXPECT_FLOAT_EQ(find("block_11")->position().y, near) << "the near cell waits 0.1 s";
    seconds(0.1f);
    EXPECT_NE(find("block_11")->position().x, -120.0f);
}

// While a number is dragged, the cell it would land on (under the number,
// which floats 100 units above the finger) is marked; the guide marks a cell
// it would refuse, and says so, before the finger comes up.
TEST_F(G001Test, DraggedNumberMarksTheCellItWouldLandOn) {
    struct Case {
        bool guide;
        int cell;        // under the dragged number; -1: off the board
        bool refused;
    };
    // The guide's cases first, on a fresh store; the drop on cell 12 ends it.
    for (const Case c : {Case{true, 6, true}, Case{true, 12, false}, Case{false, 7, false}, Case{false, -1, false}}) {
        SCOPED_TRACE(std::to_string(c.guide) + " cell " + std::to_string(c.cell));
        startWith(c.guide ? nullptr : kCheckerboard);
        const engine::Vec2 from = find("blood_0")->worldPosition();
        const engine::Vec2 target = c.cell >= 0 ? cellCentre(c.cell) : engine::Vec2{0, 600};
        scene->pointerDown(from);
        frames(1);
        for (int i = 1; i <= 10; ++i) {
            scene->pointerMove(from + (target - engine::Vec2{0, 100} - from) * (i / 10.0f));
            frames(1);
        }
        engine::Node* mark = find("img_landing");
        if (c.cell < 0) {
            EXPECT_EQ(mark, nullptr);
        } else {
            ASSERT_NE(mark, nullptr);
            EXPECT_NEAR(mark->worldPosition().x, target.x, 0.5f);
            EXPECT_NEAR(mark->worldPosition().y, target.y, 0.5f);
            const engine::Color danger = Look::ToColor(Look::Skin().danger);
            EXPECT_EQ(mark->graphic()->color() == danger, c.refused);
        }
        if (c.guide) EXPECT_EQ(textOf("txt_guide"), Language::GetInstance().GetText(c.refused ? "TXT_NO_75000" : "TXT_NO_50043"));
        scene->pointerUp(target - engine::Vec2{0, 100});
        frames(1);
        EXPECT_EQ(find("img_landing"), nullptr) << "the mark outlives the drag";
        if (c.refused) EXPECT_EQ(textOf("txt_guide"), Language::GetInstance().GetText("TXT_NO_50043"));
        screen->destroy();
        frames(1);
    }
}

// A new best score is celebrated once a run, and only when there was a best
// to beat; a run restored holding the best had its celebration already.
TEST_F(G001Test, NewBestScoreIsCelebratedOncePerRun) {
    store.setString(Constant::LOCAL_DATA_RECORD_SCORE, "50,0,0");
    startWith(kCheckerboard);
    auto banners = [&] {
        int n = 0;
        std::function<void(engine::Node&)> walk = [&](engine::Node& node) {
            if (node.name() == "G001_newbest" && node.activeInHierarchy()) ++n;
            for (const auto& child : node.children()) walk(*child);
        };
        walk(root());
        return n;
    };
    tap("block_12");  // a five-cell merge: 80 points beat the best of 50
    seconds(0.3f);
    EXPECT_EQ(banners(), 1);
    settle();
    seconds(2);
    EXPECT_EQ(banners(), 0) << "the banner stays";
    // Taps a cell that the next number joins to a group: a merge, more points.
    auto merge = [&] {
        int cell = -1;
        for (int i = 0; i < 25 && cell < 0; ++i) {
            const int was = model().GetNumber(i);
            model().setNumber(i, was + model().bloodList[0]);
            if (model().GetDeletList(i).size() >= 3) cell = i;
            model().setNumber(i, was);
        }
        ASSERT_GE(cell, 0) << "no cell merges on this board";
        const int before = model().m_score;
        tap(("block_" + std::to_string(cell)).c_str());
        seconds(0.3f);
        ASSERT_GT(model().m_score, before);
    };
    merge();  // a higher best still
    EXPECT_EQ(banners(), 0) << "celebrated twice in one run";
    settle();
    seconds(2);

    // A new run celebrates again when it beats the best it started with.
    store.setString(Constant::LOCAL_DATA_RECORD_SCORE, "10,0,0");
    game->OnClickReturn(nullptr);
    frames(20);
    tap("m_btn_refresh");
    frames(2);
    model().bloodList = {1, 1, 1, 1, 1};
    model().setNumber(0, 1);  // two 2s beside it: +1 there merges three cells
    model().setNumber(1, 2);
    model().setNumber(5, 2);
    for (int i : {0, 1, 5}) game->BlockAt(i)->setNum(model().GetNumber(i));
    merge();
    EXPECT_EQ(banners(), 1);
    settle();
    screen->destroy();
    frames(1);

    // A run restored at the best score it made itself.
    store.setString(Constant::LOCAL_DATA_RECORD_SCORE, "40,0,0");
    store.setString(Constant::LOCAL_DATA_OLD_SCORE, "40,0,0");
    startWith(kCheckerboard);
    tap("block_12");
    seconds(0.3f);
    EXPECT_EQ(banners(), 0);
}

// The score, the board, the slots and the props in that order down the
// screen, none over the next, no wide empty band under the score, and all of
// it inside the design area, which a window of 9:16 to 9:21 shows whole
// (letterboxed).
TEST_F(G001Test, LayoutFitsTheScreenWithoutGapsOrOverlaps) {
    startWith(kCheckerboard);
    const char* bands[] = {"txt_score", "board", "blood_tray", "item2"};
    float above = 640;
    for (const char* name : bands) {
        const engine::Rect r = find(name)->worldRect();
        EXPECT_LE(r.y + r.h, above) << name << " runs into what is above it";
        EXPECT_GE(r.x, -360.0f) << name;
        EXPECT_LE(r.x + r.w, 360.0f) << name;
        if (std::string(name) == "board") EXPECT_LT(above - (r.y + r.h), 60.0f) << "an empty band under the score";
        above = r.y;
    }
    EXPECT_GE(above, -640.0f);
}

TEST_F(G001Test, RestartDuringTheGuideStartsTheGuideOver) {
    startWith(nullptr);
    game->OnClickReturn(nullptr);
    frames(20);
    tap("m_btn_refresh");
    frames(2);
    ASSERT_NE(find("m_mask"), nullptr);
    dropAt(cellCentre(12));
    seconds(0.25f);
    EXPECT_EQ(model().m_score, 100);
    EXPECT_EQ(find("m_mask"), nullptr);
}

TEST_F(G001Test, PauseHomeEndsTheRunAndAsksForTheGameList) {
    startWith(kCheckerboard);
    model().m_score = 250;
    game->OnClickReturn(nullptr);
    frames(20);
    EXPECT_EQ(textOf("m_lb_score_value"), "250");
    tap("m_btn_home");
    frames(2);
    EXPECT_FALSE(DialogManager::GetInstance()->IsShow());
    EXPECT_EQ(model().m_score, 0);
    EXPECT_EQ(store.getInt(Constant::LOCAL_DATA_GAME_ID, -1), 0);
    EXPECT_EQ(pages, std::vector<std::string>{"main"});
}

TEST_F(G001Test, IdlePlayerWithOneNumberLeftIsOfferedTheBombOnce) {
    startWith(kCheckerboard, "1,0,0,0,0");
    seconds(29.9f);
    EXPECT_EQ(find("G00106"), nullptr);
    seconds(0.2f);
    ASSERT_NE(find("G00106"), nullptr);
    frames(20);
    tap("btn_ads");
    EXPECT_EQ(find("G00106"), nullptr);
    EXPECT_EQ(model().m_curPropId, 1);
    seconds(31);
    EXPECT_EQ(find("G00106"), nullptr);
}

TEST_F(G001Test, HeartJumpsToTheSmallestCellAndRaisesIt) {
    startWith(kCheckerboard);
    model().m_heartIndex = 12;
    game->OnRandomHeart();
    engine::Node* heart = find("m_img_heart");
    ASSERT_NE(heart, nullptr);
    seconds(1);
    tap("block_0");  // blocked while the heart is pending
    EXPECT_EQ(model().bloodList[0], 1);
    model().UseHeart();
    int raised = -1;
    for (int i = 0; i < 25; ++i)
        if (model().GetNumber(i) == 2 && i % 2 == 0) raised = i;
    ASSERT_GE(raised, 0);
    seconds(0.55f);
    EXPECT_EQ(find("m_img_heart"), nullptr);
    EXPECT_EQ(textOf(("block_" + std::to_string(raised)).c_str()), "2");
    EXPECT_NE(find("heart_copy"), nullptr);
    seconds(0.9f);
    EXPECT_EQ(find("heart_copy"), nullptr);
    EXPECT_EQ(model().m_heartIndex, -1);
}

TEST_F(G001Test, MergeSlidesTheFarCellsFirstThenFallsAndRefills) {
    startWith(kCheckerboard);
    // +1 on cell 12 (a 1) joins its four 2 neighbours: a five-cell merge.
    tap("block_12");
    seconds(0.2f);
    EXPECT_EQ(model().m_score, 80);
    EXPECT_TRUE(model().isPlaying);
    settle();
    EXPECT_FALSE(model().isPlaying);
    auto cells = BoardText::Parse(boardText(), 25);
    ASSERT_TRUE(cells);
    for (int v : *cells) EXPECT_GT(v, 0);
    for (int i = 0; i < 25; ++i) {
        engine::Node* b = find(("block_" + std::to_string(i)).c_str());
        ASSERT_NE(b, nullptr) << i;
        EXPECT_EQ(b->find("txt_number")->get<engine::Text>()->text(), std::to_string(model().GetNumber(i))) << i;
        EXPECT_NEAR(b->position().x, (i % 5) * 120.0f - 240, 0.01f) << i;
        EXPECT_NEAR(b->position().y, (i / 5) * 120.0f - 240, 0.01f) << i;
    }
}

TEST_F(G001Test, InputDuringAStepIsDropped) {
    startWith(kCheckerboard);
    tap("block_12");
    const auto lives = model().bloodList;
    tap("block_0");  // arrives during the fly-in and the merge
    tap("block_1");
    game->OnClickProp(2);
    EXPECT_EQ(model().bloodList, lives);
    EXPECT_EQ(model().m_curPropId, 0);
    EXPECT_EQ(model().GetNumber(0), 1);  // bottom row: no fall reaches it
    EXPECT_EQ(model().GetNumber(1), 2);
    settle();
    auto cells = BoardText::Parse(boardText(), 25);
    ASSERT_TRUE(cells);
    for (int v : *cells) EXPECT_GT(v, 0);
}

TEST_F(G001Test, DropOutsideTheBoardReturnsTheNumberToItsSlot) {
    startWith(kCheckerboard);
    const engine::Vec2 slot = find("blood_0")->worldPosition();
    dropAt({0, 560});
    seconds(0.3f);
    EXPECT_EQ(model().bloodList[0], 1);
    EXPECT_NEAR(find("blood_0")->worldPosition().x, slot.x, 0.5f);
    EXPECT_NEAR(find("blood_0")->worldPosition().y, slot.y, 0.5f);
    EXPECT_EQ(boardText(), kCheckerboard);
}

TEST_F(G001Test, HammerClearsRowAndColumnAndCostsTwoHundred) {
    startWith(kCheckerboard, "1,1,1,1,1", 500);
    tap("item2");
    EXPECT_EQ(model().m_curPropId, 2);
    tap("block_0");
    seconds(1.7f);
    auto cells = BoardText::Parse(boardText(), 25);
    ASSERT_TRUE(cells);
    for (int c : {0, 1, 2, 3, 4, 5, 10, 15, 20}) EXPECT_EQ((*cells)[c], 0) << c;
    EXPECT_EQ(GM::GetInstance().Diamond(), 300);
    seconds(1.5f);
    EXPECT_EQ(model().m_curPropId, 0);
    cells = BoardText::Parse(boardText(), 25);
    for (int v : *cells) EXPECT_GT(v, 0);
}

TEST_F(G001Test, PropWithoutDiamondsOpensTheShopAndSecondPressDisarms) {
    startWith(kCheckerboard, "1,1,1,1,1", 250);
    tap("item3");
    EXPECT_EQ(model().m_curPropId, 0);
    EXPECT_EQ(pages, std::vector<std::string>{"shop"});
    tap("item2");
    EXPECT_EQ(model().m_curPropId, 2);
    tap("item1");  // any button disarms
    EXPECT_EQ(model().m_curPropId, 0);
}

TEST_F(G001Test, BombWaitsForItsVideo) {
    startWith(kCheckerboard);
    host.setVideoAnswer(engine::DesktopHost::VideoAnswer::Never);
    tap("item1");
    tap("block_6");
    seconds(2);
    EXPECT_EQ(model().m_curPropId, 1) << "an unwatched video leaves the bomb armed";
    EXPECT_EQ(boardText(), kCheckerboard);
    host.setVideoAnswer(engine::DesktopHost::VideoAnswer::Instant);
    tap("block_6");
    seconds(1.2f);
    EXPECT_EQ(BoardText::Parse(boardText(), 25)->at(6), 0);
}

TEST_F(G001Test, LastNumberWithoutAGroupOpensTheContinueWindowThenTheResult) {
    startWith(kCheckerboard, "1,0,0,0,0");
    host.setVideoReady(false);
    tap("block_1");  // a 2 becomes 3: no group
    seconds(0.25f);
    ASSERT_NE(find("finish"), nullptr);
    EXPECT_EQ(store.getInt(Constant::LOCAL_DATA_GAME_ID, -1), 0);
    EXPECT_EQ(find("m_btn_continue"), nullptr);
    ASSERT_NE(find("m_btn_coins"), nullptr);
    EXPECT_FLOAT_EQ(find("m_btn_no")->scale().x, 0);
    seconds(2.25f);
    EXPECT_NEAR(find("m_btn_no")->scale().x, 1, 0.01f);
    seconds(8);
    EXPECT_EQ(find("finish"), nullptr);
    ASSERT_NE(find("G00102"), nullptr);
    EXPECT_EQ(textOf("m_txt_needGEM"), "100");
    // The first continue window of a fresh install requests no interstitial.
    EXPECT_EQ(host.callCount("OnInsertScreen"), 0);
}

// The continue window showed the diamond button and "No thanks" in its first
// frame, since it chose its buttons only when it started, a frame later.
TEST_F(G001Test, ContinueWindowShowsItsOneWayToContinueFromItsFirstFrame) {
    for (bool videoReady : {true, false}) {
        SCOPED_TRACE(videoReady ? "video ready" : "no video");
        startWith(kCheckerboard, "0,0,0,0,0");  // the window opens as the screen starts
        host.setVideoReady(videoReady);
        DialogManager::GetInstance()->Close(nullptr);
        frames(1);
        game->GameOver();
        engine::Node* window = find("finish");
        ASSERT_NE(window, nullptr);
        engine::Node* video = window->find("m_btn_continue");
        engine::Node* coins = window->find("m_btn_coins");
        ASSERT_TRUE(video && coins);
        EXPECT_EQ(video->activeSelf(), videoReady);
        EXPECT_EQ(coins->activeSelf(), !videoReady);
        EXPECT_FLOAT_EQ(window->find("m_btn_no")->scale().x, 0);
        screen->destroy();
        DialogManager::GetInstance()->Close(nullptr);
        frames(1);
    }
}

// Killed between two merges of a chain: the restored board still holds a
// group, which merges as the chain would have, instead of standing for good.
TEST_F(G001Test, RunSavedMidChainMergesItsStandingGroupOnRestore) {
    startWith("5,5,5,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1");
    settle();
    EXPECT_GE(model().m_score, 100);  // two 5s merged into the third
    for (int i = 0; i < 25; ++i) EXPECT_LT(model().GetDeletList(i).size(), 3u) << "cell " << i;
    ExpectViewsMatchModel(*game, model(), 0);
    EXPECT_EQ(boardText(), model().MapText());
}

// Closed while its continue window was open, or with its incoming numbers
// damaged: a run restored without a number to place could take no turn.
TEST_F(G001Test, RunRestoredWithoutIncomingNumbersOpensTheContinueWindow) {
    for (const char* life : {"0,0,0,0,0", "garbage", "-3,-3"}) {
        startWith(kCheckerboard, life);
        ASSERT_NE(find("finish"), nullptr) << life;
        EXPECT_EQ(store.getInt(Constant::LOCAL_DATA_GAME_ID, -1), 0) << life;
        screen->destroy();
        if (engine::Node* dialog = find("finish")) dialog->destroy();
        frames(1);
    }
}

TEST_F(G001Test, CountdownEndingDuringTheVideoOpensTheResultAndPaysNothing) {
    startWith(kCheckerboard, "1,0,0,0,0");
    host.setVideoAnswer(engine::DesktopHost::VideoAnswer::Simulate);
    tap("block_1");
    seconds(0.3f);
    ASSERT_NE(find("m_btn_continue"), nullptr);
    seconds(6);
    tap("m_btn_continue");
    frames(2);
    ASSERT_NE(find("ADSimulator"), nullptr);
    seconds(4.5f);  // the window's 10 s run out before the advert's 5 s
    EXPECT_EQ(find("ADSimulator"), nullptr);
    EXPECT_EQ(find("finish"), nullptr);
    ASSERT_NE(find("G00102"), nullptr);
    seconds(2);
    EXPECT_EQ(model().bloodList, (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(store.getInt(Constant::LOCAL_DATA_GAME_ID, -1), 0);
    EXPECT_EQ(DialogManager::GetInstance()->m_childs.size(), 1u);
}

TEST_F(G001Test, DiamondContinuesDoubleTheResultPrice) {
    startWith(kCheckerboard, "1,0,0,0,0", 1000);
    host.setVideoReady(false);
    auto loseAndDecline = [&](int cell) {
        // Keep the board from merging: place on 2s only, making them 3s.
        model().bloodList = {1, 0, 0, 0, 0};
        tap(("block_" + std::to_string(cell)).c_str());
        seconds(0.3f);
        ASSERT_NE(find("finish"), nullptr);
        seconds(2.3f);
        tap("m_btn_no");
        frames(2);
        ASSERT_NE(find("G00102"), nullptr);
    };
    loseAndDecline(1);
    tap("btn_diamond");
    EXPECT_EQ(GM::GetInstance().Diamond(), 900);
    EXPECT_EQ(store.getInt(Constant::LOCAL_DATA_GAME_ID, -1), 1);
    loseAndDecline(3);
    EXPECT_EQ(textOf("m_txt_needGEM"), "200");
    tap("btn_diamond");
    EXPECT_EQ(GM::GetInstance().Diamond(), 700);
    loseAndDecline(9);
    EXPECT_EQ(textOf("m_txt_needGEM"), "400");
    tap("btn_again");
    frames(2);
    EXPECT_EQ(GM::GetInstance().ConsumeCount(), 0);
    EXPECT_EQ(model().m_score, 0);
}

TEST_F(G001Test, FirstShareOfTheDayPaysFiveDiamondsAndLaterOnesNothing) {
    startWith(kCheckerboard, "1,1,1,1,1", 10);
    G00102::Open();
    frames(20);
    tap("btn_share");
    frames(2);
    EXPECT_EQ(GM::GetInstance().Diamond(), 15);
    tap("btn_share");
    frames(2);
    EXPECT_EQ(GM::GetInstance().Diamond(), 15);
}

TEST_F(G001Test, InterstitialNoticeNeitherBlocksTouchesNorStays) {
    startWith(kCheckerboard);
    AdsManager::instance->ShowInsertVideo();
    engine::Node* notice = find("ADSimulator_interstitial");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(host.callCount("OnInsertScreen"), 1);
    engine::Node* hit = scene->hitTest(notice->worldRect().center());
    EXPECT_TRUE(hit == nullptr || !hit->isDescendantOf(*notice));
    // A card in a corner: it covered the score as a strip across the top.
    for (const char* name : {"txt_score", "lb_score", "gameBox", "item1"}) {
        const engine::Rect a = notice->worldRect(), b = find(name)->worldRect();
        EXPECT_TRUE(a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y) << name;
    }
    seconds(1.6f);
    EXPECT_EQ(find("ADSimulator_interstitial"), nullptr);
}

TEST_F(G001Test, StepsPlayTheirSounds) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto audio = std::make_unique<engine::Audio>();
    engine::services().audio = audio.get();
    startWith(kCheckerboard, "1,0,0,0,0");
    tap("block_12");  // placement, five-cell merge, fall
    settle();
    EXPECT_GE(audio->playCount("sound/sound_eff_click_1"), 1);
    EXPECT_GE(audio->playCount("sound/sound_eff_clear_1"), 1);
    G00102::Open();
    frames(2);
    EXPECT_EQ(audio->playCount("sound/sound_eff_popup"), 1);
    EXPECT_EQ(audio->playCount("sound/sound_eff_victory"), 1);
    scene.reset();  // the sound sources go before the device
    engine::services().audio = nullptr;
}

TEST_F(G001Test, RandomInputNeverLeavesTheBoardHalfUpdated) {
    startWith(kCheckerboard, "1,1,1,1,1", 100000);
    engine::Random dice(1234);
    for (int step = 0; step < 250; ++step) {
        // Answer whatever window is open so that play goes on.
        if (find("finish")) tap("m_btn_continue");
        if (find("G00102")) tap("btn_again");
        if (find("pause")) tap("m_btn_continue");
        if (find("G00106")) tap("btn_close");
        const int cell = dice.range(0, 24);
        switch (dice.range(0, 5)) {
        case 0:
        case 1: tap(("block_" + std::to_string(cell)).c_str()); break;
        case 2: dropAt({dice.rangeFloat(-400, 400), dice.rangeFloat(-700, 700)}); break;
        case 3: game->OnClickProp(dice.range(1, 3)); break;
        case 4: Utils::AndroidBack([this] { game->OnClickReturn(nullptr); }); break;
        default: break;
        }
        frames(dice.range(0, 20));
        if (dice.range(0, 3) == 0) continue;  // more input while a step may still run
        settle();
        if (DialogManager::GetInstance()->IsShow()) continue;
        ExpectViewsMatchModel(*game, model(), step);
        if (HasFatalFailure()) return;
    }
}

// An armed prop stayed armed after the pause window's restart or home: the
// first tap on the new board fired it and took its price. A new board, a
// dialog that ends the run and leaving the screen disarm it, refunding
// nothing since nothing was charged.
struct DisarmWay {
    enum Opener { Pause, Result, LostBoard, HideScreen, NewBoard };
    const char* name;
    Opener opener;
    const char* button;  // pressed in the window the opener shows
    friend void PrintTo(const DisarmWay& w, std::ostream* os) { *os << w.name; }
};

class G001DisarmTest : public G001Test, public ::testing::WithParamInterface<DisarmWay> {};

TEST_P(G001DisarmTest, ArmedPropFiresNoMore) {
    const DisarmWay& way = GetParam();
    startWith(kCheckerboard, "1,1,1,1,1", 1000);
    // The main screen's prop overlay: it lifts the board and the armed button.
    engine::Node& overlay = root().addChild("panel_handle");
    std::vector<bool> overlayShown;
    const auto token = GlobalEventHandle::DoUseProps.add([&](bool isDel, const std::vector<engine::NodeHandle>& objs) {
        overlayShown.push_back(!isDel);
        if (!isDel)
            for (const engine::NodeHandle& h : objs)
                if (engine::Node* n = h.get()) n->setParent(overlay, true);
    });
    tap("item2");
    ASSERT_EQ(model().m_curPropId, 2);
    ASSERT_EQ(find("block_0")->parent(), &overlay);
    switch (way.opener) {
    case DisarmWay::Pause:
        game->OnClickReturn(nullptr);
        frames(20);
        tap(way.button);
        break;
    case DisarmWay::Result:
        G00102::Open();
        frames(20);
        tap(way.button);
        break;
    case DisarmWay::LostBoard:  // the continue window, and its diamond continue
        host.setVideoReady(false);
        model().bloodList = {0, 0, 0, 0, 0};
        game->GameOver();
        frames(20);
        ASSERT_NE(find("finish"), nullptr);
        tap(way.button);
        break;
    case DisarmWay::HideScreen:
        screen->setActive(false);
        frames(1);
        screen->setActive(true);
        break;
    case DisarmWay::NewBoard: model().StartNewGame(); break;
    }
    frames(20);
    GlobalEventHandle::DoUseProps.remove(token);
    EXPECT_EQ(model().m_curPropId, 0);
    ASSERT_FALSE(overlayShown.empty());
    EXPECT_FALSE(overlayShown.back()) << "the overlay stays up";
    EXPECT_TRUE(overlay.children().empty()) << "objects are left on the overlay";
    ASSERT_FALSE(DialogManager::GetInstance()->IsShow());

    const int diamonds = GM::GetInstance().Diamond();
    ASSERT_NE(model().bloodList[4], 0);
    tap("block_0");
    EXPECT_EQ(model().bloodList[4], 0) << "the tap placed no number";
    settle();
    EXPECT_EQ(GM::GetInstance().Diamond(), diamonds) << "a prop took its price";
    ExpectViewsMatchModel(*game, model(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, G001DisarmTest,
    ::testing::Values(DisarmWay{"PauseRestart", DisarmWay::Pause, "m_btn_refresh"},
                      DisarmWay{"PauseHome", DisarmWay::Pause, "m_btn_home"},
                      DisarmWay{"ResultAgain", DisarmWay::Result, "btn_again"},
                      DisarmWay{"ContinueWindowForDiamonds", DisarmWay::LostBoard, "m_btn_coins"},
                      DisarmWay{"ScreenLeftAndShownAgain", DisarmWay::HideScreen, nullptr},
                      DisarmWay{"NewBoardFromTheGameList", DisarmWay::NewBoard, nullptr}),
    [](const ::testing::TestParamInfo<DisarmWay>& info) { return std::string(info.param.name); });

// A crash between the price of a continue and the refill it buys kept the
// diamonds spent and the run over; one between the cleared score and the
// cleared run resumed the old board at score 0.
struct EndOfGameStep {
    const char* name;
    const char* dialog;
    void (*step)(engine::Node& dialog);
    friend void PrintTo(const EndOfGameStep& s, std::ostream* os) { *os << s.name; }
};

class G001EndOfGameStepTest : public G001Test, public ::testing::WithParamInterface<EndOfGameStep> {};

TEST_P(G001EndOfGameStepTest, KillInsideTheStepKeepsAllOrNone) {
    startWith(kCheckerboard, "1,0,0,0,0", 1000);
    host.setVideoReady(false);
    tap("block_1");  // the last number makes no group
    seconds(0.3f);
    if (std::string(GetParam().dialog) == "G00102") {
        seconds(2.3f);
        tap("m_btn_no");
        frames(2);
    }
    engine::Node* dialog = find(GetParam().dialog);
    ASSERT_NE(dialog, nullptr);
    expectOneSavedState(store, [&] { GetParam().step(*dialog); });
}

INSTANTIATE_TEST_SUITE_P(
    Steps, G001EndOfGameStepTest,
    ::testing::Values(
        EndOfGameStep{"ContinueForCoins", "finish", [](engine::Node& d) { d.get<Finish>()->OnClickCoin(); }},
        EndOfGameStep{"ContinueForDiamonds", "G00102", [](engine::Node& d) { d.get<G00102>()->OnClickDiamond(); }},
        EndOfGameStep{"NewGame", "G00102", [](engine::Node& d) { d.get<G00102>()->OnClickAgain(); }},
        EndOfGameStep{"Home", "G00102", [](engine::Node& d) { d.get<G00102>()->OnClickHome(); }}),
    [](const ::testing::TestParamInfo<EndOfGameStep>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace td::test

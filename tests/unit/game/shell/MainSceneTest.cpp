// The main screen: pages and the buttons that slide away, starting games
// from the carousel, the experience bar, the flying gems and the free video.
#include <cmath>

#include "Configs/Configs.h"
#include "GameManager/Constant.h"
#include "GameManager/TaskData.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "Utils/Language.h"
#include "engine/render/Renderer.h"
#include "games/common/NewMaxBanner.h"
#include "ui/DialogManager.h"
#include "ui/GemFlight.h"
#include "unit/game/shell/MainFixture.h"

namespace td::test {
namespace {

// Drives the opened main screen through its own click handlers and the global events, then checks
// node positions, visibility and saved state. A click on a bottom key changes the page and moves
// the side elements; a carousel card leads to a lesson, a level selection or a board inside the
// game list. Most effects need a frame or more, so the tests advance time between an action and
// its check. The tables of cases share one screen and run in order, and some rows depend on the
// state the row before left.
class MainSceneTest : public MainFixture {
protected:
    MainSceneTest() { openMain(); }

    // Home minus place of each sliding element; all zero when at home.
    float awayFromHome() {
        // Lengths are summed, not offsets, so two elements displaced in opposite directions cannot
        // cancel out to zero.
        float away = 0;
        const std::pair<const char*, engine::NodeHandle> movers[] = {
            {"buttons", main->m_img_buttons}, {"video", main->m_btn_video}, {"skin", main->m_btn_skin}, {"shop", main->m_btn_shop}};
        for (const auto& [name, h] : movers) away += (node(h).anchoredPosition() - main->m_nodesPositions.at(name)).length();
        return away;
    }
};

TEST_F(MainSceneTest, PageSendsTheButtonsAwayAndHomeBringsThemBackAtOneThousandUnitsASecond) {
    EXPECT_EQ(awayFromHome(), 0);
    main->onClickBottom("more");
    frames(1);
    engine::Node* more = main->Pages().Get("more");
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(more->parent(), main->panel_cotent.get());
    // One frame is enough for the full distance: leaving is a jump, and only the way back slides.
    EXPECT_EQ(node(main->m_img_buttons).anchoredPosition().x, main->m_nodesPositions["buttons"].x - 500);
    EXPECT_EQ(node(main->m_btn_skin).anchoredPosition().y, main->m_nodesPositions["skin"].y - 300);
    EXPECT_FALSE(shown(main->gameContral));
    EXPECT_FALSE(shown(main->panel_top)) << "pages bring their own top";

    main->onClickBottom("main");
    // At 1000 units a second a quarter of a second covers 250 of the buttons' 500 units; the
    // further 0.3 seconds make 0.55, past the half second they need.
    seconds(0.25f);
    EXPECT_GT(awayFromHome(), 0) << "500 units take half a second";
    seconds(0.3f);
    EXPECT_EQ(awayFromHome(), 0);
    EXPECT_TRUE(shown(main->panel_top));

    int homes = 0;
    // Added only now, so the return from the page above is not counted; just a press of "main"
    // while the list is already shown raises it.
    GlobalEventHandle::DoGoHome.add([&] { ++homes; });
    main->onClickBottom("main");
    EXPECT_EQ(homes, 1) << "home on the shown list goes home";
    main->onClickBottom("more");
    main->onClickBottom("more");
    EXPECT_EQ(main->Pages().Get("more"), more) << "the page is built once and kept";
    EXPECT_EQ(homes, 1);
}

TEST_F(MainSceneTest, CarouselCardStartsItsGameOrWhatMustComeFirst) {
    const struct {
        int page;
        int lessonDone;
        const char* opens;  // the page shown afterwards
        int game;           // the game screen built, or 0
    } cases[] = {
        {3, 0, "main", 0},    // the card after game 3 starts nothing
        {1, 0, "G00103", 0},  // game 1 before its lesson: the lesson
        {2, 1, "G003", 0},    // game 3 without a level: the level selection
        {1, 1, "main", 1},
    };
    // The row that starts game 1 stays last: the rows before it expect no game screen, and the
    // checks after the loop describe what it leaves open.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        main->onClickBottom("main");
        store.setInt(Constant::LOCAL_DATA_GUIDE_GAME01, c.lessonDone);
        carousel().ScrollToPage(c.page, nullptr, false);
        // The argument is 0 for every row; the page the carousel stands on picks the game, page 1
        // for game 1 and page 2 for game 3.
        main->OnClickStartGame(0);
        frames(2);
        EXPECT_EQ(main->curBtnType, c.opens);
        EXPECT_EQ(list().GameScreen(1) != nullptr, c.game == 1);
    }
    EXPECT_TRUE(shown(list().content));
    EXPECT_FALSE(shown(list().gamelist));
    EXPECT_FALSE(shown(main->panel_top)) << "the game shows its own score and purse";
    EXPECT_EQ(GM::GetInstance().GameId(), 1);
}

// The side arrows were pictures over the carousel: a tap on one was a tap
// on the carousel, which started the middle card's game. Each now turns the
// carousel a page its way, and shows only while there is a page that way.
TEST_F(MainSceneTest, ASideArrowTurnsTheCarouselAndNeverStartsTheCardsGame) {
    store.setInt(Constant::LOCAL_DATA_GUIDE_GAME01, 1);
    ASSERT_EQ(carousel().PageIdx(), 1);
    const struct {
        const char* arrow;
        int page;
    } taps[] = {{"m_img_arrow", 2}, {"m_arrow", 1}, {"m_arrow", 0}, {"m_img_arrow", 1}};
    for (const auto& t : taps) {
        SCOPED_TRACE(t.arrow);
        tap(t.arrow);
        seconds(1);
        EXPECT_EQ(carousel().PageIdx(), t.page);
        EXPECT_EQ(main->curBtnType, "main");
        EXPECT_TRUE(pageEvents.empty()) << pageEvents.front();
        EXPECT_FALSE(shown(list().content));
        EXPECT_EQ(GM::GetInstance().GameId(), 0);
        EXPECT_EQ(shown(list().m_arrow), t.page > 0);
        EXPECT_EQ(shown(list().m_img_arrow), t.page < 2) << "no page after game 3's";
    }
}

TEST_F(MainSceneTest, LevelChosenOnTheSelectionPageOpensTheBoardOnTheGameFace) {
    carousel().ScrollToPage(2, nullptr, false);
    main->OnClickStartGame(0);
    frames(2);
    ASSERT_EQ(main->curBtnType, "G003");
    // Stands in for a tap on a level of the selection page: the key names the game and the number
    // the level. The board opens inside the game list, so the current page becomes "main" again.
    GlobalEventHandle::EmitClickPageButtonHandle("Game03", 30001);
    frames(2);
    EXPECT_EQ(main->curBtnType, "main");
    ASSERT_NE(list().GameScreen(3), nullptr);
    EXPECT_TRUE(list().GameScreen(3)->activeInHierarchy());
    EXPECT_FALSE(main->Pages().Get("G003")->activeSelf()) << "the selection page is not over the board";
    EXPECT_EQ(GM::GetInstance().GetSavedGameID(), 3);
}

TEST_F(MainSceneTest, ExperienceBarIsFullAtTheLevelsExperienceAndNeverMore) {
    const TPlayer* lv5 = Configs::TPlayers.find(5);
    ASSERT_NE(lv5, nullptr);
    auto* bar = node(main->img_exp).get<engine::Image>();
    // Half of an odd Exp is rounded down, which the 0.02 tolerance below absorbs. Three times Exp
    // still fills the bar to just 1. Level 999 must follow a full bar, as its expected 1 is simply
    // what the previous row left.
    const struct {
        int lv, exp;
        float fill;
    } cases[] = {{5, lv5->Exp / 2, 0.5f}, {5, lv5->Exp, 1}, {5, lv5->Exp * 3, 1}, {999, 10, 1}};  // no row: unchanged
    for (const auto& c : cases) {
        GM::GetInstance().Lv(c.lv);
        GM::GetInstance().Exp(c.exp);
        main->LoadExpUI();
        EXPECT_NEAR(bar->fillAmount(), c.fill, 0.02f) << c.lv << " " << c.exp;
    }
    EXPECT_EQ(node(main->txt_lv).get<engine::Text>()->text(), "999");
}

TEST_F(MainSceneTest, FreeDiamondsVideoPaysTwoHundredFortyWhenTheGemsArriveAndCountsTheVideo) {
    // Kept as a starting value, because the check is that one video adds one to the task's count.
    const int before = TaskData::GetInstance().Get(100105).value;
    main->onClickAds();
    frames(8);
    // The purse holds the 240 before the gems land; only the label lags behind, and it catches up
    // once they are gone.
    EXPECT_EQ(GM::GetInstance().Diamond(), 240);
    EXPECT_EQ(TaskData::GetInstance().Get(100105).value, before + 1);
    EXPECT_EQ(node(main->panel_maxTop).childCount(), 10u) << "ten gems fly";
    EXPECT_EQ(node(main->txt_diamond).get<engine::Text>()->text(), "0") << "the counter waits for the gems";
    seconds(1.8f);
    EXPECT_EQ(node(main->panel_maxTop).childCount(), 0u);
    EXPECT_EQ(node(main->txt_diamond).get<engine::Text>()->text(), "240");
}

// On a page the gems flew to the hidden bar of the game list while the
// page's own counter jumped at once: they now fly to the page header's
// diamond, and its counter waits for them as the bar's does.
TEST_F(MainSceneTest, OnAPageTheGemsFlyToItsHeaderWhoseCounterWaitsForThem) {
    main->onClickBottom("task");
    seconds(1);
    engine::Node* page = main->Pages().Get("task");
    ASSERT_NE(page, nullptr);
    engine::Node* header = page->find("header/icon_gem");
    auto counter = [&] { return page->find("header/txt_diamond")->get<engine::Text>()->text(); };
    ASSERT_EQ(counter(), "0");
    main->onClickAds();
    frames(8);
    ASSERT_EQ(GM::GetInstance().Diamond(), 240);
    EXPECT_EQ(GemFlight::Target(), header);
    EXPECT_EQ(node(main->panel_maxTop).childCount(), 10u) << "ten gems fly";
    EXPECT_EQ(counter(), "0") << "the header waits for the gems";
    seconds(1.8f);
    EXPECT_EQ(node(main->panel_maxTop).childCount(), 0u);
    EXPECT_EQ(counter(), "240");
    main->onClickBottom("main");
    seconds(1);
    EXPECT_EQ(GemFlight::Target(), main->icon_gem.get()) << "back on the list, the bar's diamond";
}

// A trial skin in use switched back to the first skin without a word: the
// main screen now says that the trial has ended.
TEST_F(MainSceneTest, TheEndOfASkinTrialIsToldWhenTheSkinSwitchesBack) {
    GM& gm = GM::GetInstance();
    gm.SetSkinData(2, 2);
    gm.SetSkinFreeTime(2, *engine::LocalTime::parse("2025-01-06"));
    gm.SetLocalSkinID(2);
    gm.ResetSkinFreeTime();  // the day change: 10 January is past the trial's four days
    frames(2);
    EXPECT_EQ(gm.SkinID(), 1);
    const Language& lang = Language::GetInstance();
    EXPECT_EQ(textOf("toast"), Language::Fill(lang.GetText("TXT_NO_74029"), {lang.GetText("TXT_NO_74015")}));
}

// The merge that made a new highest number could also raise the level: the
// level-up dialog opened at once and hid the banner. It now waits until the
// banner has played.
TEST_F(MainSceneTest, LevelUpDialogWaitsForTheNewHighestNumberBanner) {
    engine::Node& board = root().addChild("board");
    NewMaxBanner::Play(board, "Prefabs/G00104", 1.0f, nullptr);  // game 1's banner: 0.1 s opening, 1 s shown
    ASSERT_NE(board.findDescendant("G00104"), nullptr);
    ASSERT_TRUE(GM::GetInstance().AddExp(1000));
    frames(2);
    DialogManager& dialogs = *DialogManager::GetInstance();
    EXPECT_FALSE(dialogs.IsShow()) << "the banner plays first";
    seconds(1.2f);
    EXPECT_EQ(board.findDescendant("G00104"), nullptr);
    ASSERT_TRUE(dialogs.IsShow());
    EXPECT_EQ(dialogs.Top()->name(), "LevelUp");
    dialogs.Close(nullptr);
    ASSERT_TRUE(GM::GetInstance().AddExp(1000));  // no banner: at once
    frames(1);
    EXPECT_TRUE(dialogs.IsShow());
}

// In a landscape or wide window the row of small buttons and the video
// button, slid out of the game area during play, showed in the bars beside it.
TEST_F(MainSceneTest, InAWideWindowNothingShowsBesideTheGameAreaDuringPlay) {
    store.setInt(Constant::LOCAL_DATA_GUIDE_GAME01, 1);
    main->OnClickStartGame(0);  // game 1
    seconds(1);
    ASSERT_TRUE(shown(list().content));
    engine::Renderer wide{1600, 900};
    wide.draw(*scene);
    const int bar = static_cast<int>(wide.designToPixel({-360, 0}).x) - 1;  // the last column left of the game area
    ASSERT_GT(bar, 100);
    int lit = 0;
    for (int y = 0; y < wide.height(); y += 4)
        for (int x = 0; x < bar; x += 4) {
            const engine::Color c = wide.readPixel(x, y);
            const engine::Color r = wide.readPixel(wide.width() - 1 - x, y);
            lit += (c.r + c.g + c.b > 0.02f) + (r.r + r.g + r.b > 0.02f);
        }
    EXPECT_EQ(lit, 0) << "pixels drawn beside the game area";
}

TEST_F(MainSceneTest, AimedPropLiftsItsObjectsAboveTheOverlay) {
    engine::Node& block = root().addChild("block");
    block.setPosition({40, 50});
    GlobalEventHandle::EmitDoUseProps(false, {block.handle()});
    EXPECT_TRUE(shown(main->panel_handle));
    EXPECT_EQ(block.parent(), main->panel_handle.get());
    // The block hangs under another parent now, so its local position has to be converted for it
    // to stay at 40, 50 on the screen.
    EXPECT_EQ(block.worldPosition(), (engine::Vec2{40, 50}));
    GlobalEventHandle::EmitDoUseProps(true, {});
    EXPECT_FALSE(shown(main->panel_handle));
}

}  // namespace
}  // namespace td::test

// The game list: records, a saved game at start, starting a kept game again,
// and the return button.
#include "Configs/Configs.h"
#include "GameManager/AchiveData.h"
#include "GameManager/Constant.h"
#include "engine/scene/Text.h"
#include "games/game1/G00101.h"
#include "games/game1/M001.h"
#include "ui/DialogManager.h"
#include "unit/game/shell/MainFixture.h"

namespace td::test {
namespace {

// Twenty-five cells of 1 and 2 in turn. Laid out five to a row, no equal numbers touch sideways or
// up and down.
const char* kBoard = "1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1,2,1";

class GameListTest : public MainFixture {
protected:
    std::string textOf(const engine::NodeHandle& h) {
        auto* t = h.get() ? h.get()->getInChildren<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    // Call this before openMain, because the saved game is picked up while the page opens. The
    // guide flags are set so that no guide gets in the way of the resumed game.
    void savedGame1() {
        store.setInt(Constant::LOCAL_DATA_GUIDE_GAME01, 1);
        store.setInt(Constant::LOCAL_DATA_GUIDE_GAME0102, 1);
        store.setInt(Constant::LOCAL_DATA_GAME_ID, 1);
        store.setString(Constant::LOCAL_DATA_OLD_GAME, kBoard);
        store.setString(Constant::LOCAL_DATA_OLD_LIFE, "1,1,1,1,1");
    }
};

// Game 3's figure is the level of the best board won, out of every board the
// chapters hold; a player who has won none starts without the checkpoint
// table read (1.5 MB of text, read when game 3 first opens).
TEST_F(GameListTest, FirstStartLeavesTheCheckpointTableUnread) {
    openMain();
    EXPECT_TRUE(Configs::TG00301.empty());
    EXPECT_EQ(textOf(list().m_txt_maxScore03), "0/" + std::to_string(Configs::Checkpoints().size()));
}

TEST_F(GameListTest, Game3ShowsTheLevelOfTheBestBoardWon) {
    struct Case {
        int record;
        std::string level;
    };
    openMain();
    for (const Case& c : {Case{29999, "0"}, Case{30003, "3"}, Case{31500, "1500"}}) {
        GM::GetInstance().SaveScoreRecord(3, c.record);
        EXPECT_EQ(textOf(list().m_txt_maxScore03), c.level + "/" + std::to_string(Configs::Checkpoints().size()))
            << c.record;
    }
}

TEST_F(GameListTest, RecordsBelowTheMinimumShowTheMinimumAndScoresReadAsNumbers) {
    GM::GetInstance().SaveScoreRecord(1, 12345);
    openMain();
    EXPECT_EQ(node(list().m_maxNumber01).getInChildren<G00101>()->Number(), 5);
    EXPECT_EQ(textOf(list().m_maxNumber02), "64");
    EXPECT_EQ(list().m_record_number, 64);
    EXPECT_EQ(textOf(list().m_txt_maxScore01), "12,345");
    EXPECT_EQ(textOf(list().m_txt_maxScore03), "0/" + std::to_string(Configs::Checkpoints().size()))
        << "a best checkpoint missing from the table counts 0, out of every board";

    AchiveData::GetInstance().Add(Constant::CONSATNT_ACHIVE_TYPE_6, 128, false);
    EXPECT_EQ(list().m_record_number, 128);
    EXPECT_EQ(textOf(list().m_maxNumber02), "128");
}

TEST_F(GameListTest, SavedGameOpensAtStartWithTheButtonsAway) {
    savedGame1();
    openMain();
    EXPECT_TRUE(shown(list().content));
    EXPECT_FALSE(shown(list().gamelist));
    ASSERT_NE(list().GameScreen(1), nullptr);
    EXPECT_EQ(store.getString(Constant::LOCAL_DATA_OLD_GAME, ""), kBoard) << "the saved board is resumed";
    // The shop button has moved 300 down from its recorded resting place.
    EXPECT_EQ(node(main->m_btn_shop).anchoredPosition().y, main->m_nodesPositions["shop"].y - 300);
    EXPECT_TRUE(shown(list().m_video));
}

TEST_F(GameListTest, StartingGameOneAgainWithItsScreenKeptStartsANewBoard) {
    savedGame1();
    openMain();
    engine::Node* screen = list().GameScreen(1);
    list().LoadGame(1, 0, true);
    frames(2);
    // The same node means the screen was reused and not rebuilt, so the new board and the zero
    // score must come from restarting the game on it.
    EXPECT_EQ(list().GameScreen(1), screen);
    EXPECT_NE(store.getString(Constant::LOCAL_DATA_OLD_GAME, ""), kBoard);
    EXPECT_EQ(M001::GetInstance()->m_score, 0);
}

TEST_F(GameListTest, ReturnOpensTheGamesPauseAndHomeThereBringsTheListBack) {
    savedGame1();
    openMain();
    list().OnClickReturn();
    frames(20);
    ASSERT_NE(find("pause"), nullptr);
    tap("m_btn_home");
    seconds(1);
    EXPECT_FALSE(DialogManager::GetInstance()->IsShow());
    EXPECT_TRUE(shown(list().gamelist));
    EXPECT_FALSE(shown(list().content));
    EXPECT_EQ(GM::GetInstance().GameId(), 0);
    // An exact match with the recorded position: coming home undoes the whole 300 shift, with the
    // second's wait giving the movement time to finish.
    EXPECT_EQ(node(main->m_btn_shop).anchoredPosition(), main->m_nodesPositions["shop"]);
}

// The first-game guide dimmed the game screen but left the page's video
// button bright above it, and a tap on it started a video in the middle of
// the guide. The return button stays above the guide: a player can always pause.
TEST_F(GameListTest, FirstGameGuideDimsTheVideoButtonButLetsThePlayerPause) {
    // Only one of the two flags set by savedGame1 is set here, which leaves a guide to be shown.
    store.setInt(Constant::LOCAL_DATA_GUIDE_GAME01, 1);
    openMain();
    list().ShowFace(true);
    list().LoadGame(1, 0, true);
    seconds(1);
    engine::Node* mask = find("m_mask");
    ASSERT_NE(mask, nullptr) << "the guide is showing";
    // Asks which node a tap at the button's centre would reach, and accepts the owner or anything
    // inside it, such as a label. For the video button the owner is the mask, so true means the
    // mask takes the tap.
    const auto hitIn = [this](const engine::NodeHandle& button, engine::Node& owner) {
        engine::Node* hit = scene->hitTest(node(button).worldRect().center());
        return hit == &owner || (hit && hit->isDescendantOf(owner));
    };
    EXPECT_TRUE(hitIn(list().m_video, *mask));
    EXPECT_TRUE(hitIn(list().m_btn_return, node(list().m_btn_return)));

    // With a video available, the missing dialog and the unchanged diamonds can be put down to the
    // guide and not to an empty advert stock.
    host.setVideoReady(true);
    tap("m_video");
    seconds(1);
    EXPECT_FALSE(DialogManager::GetInstance()->IsShow());
    EXPECT_EQ(GM::GetInstance().Diamond(), 0);
    tap("m_btn_return");
    seconds(0.5f);
    EXPECT_NE(find("pause"), nullptr);
}

TEST_F(GameListTest, ReturnWithoutAGameGoesHome) {
    openMain();
    list().OnClickReturn();
    // Asserted before back(), which must not be called on an empty list.
    ASSERT_FALSE(pageEvents.empty());
    EXPECT_EQ(pageEvents.back(), "main");
    EXPECT_FALSE(shown(list().m_video));
}

}  // namespace
}  // namespace td::test

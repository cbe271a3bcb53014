// The daily puzzle on the selection page, on the shipped table (March 2027
// here): the entry and the month, what a day pays and when, the streak, the
// days before today, a clock moved back, midnight, and a restart during the
// victory wave.
#include <string>
#include <vector>

#include "GameManager/GlobalEventHandle.h"
#include "engine/scene/AlphaGroup.h"
#include "engine/scene/Node.h"
#include "games/game3/DailyRecord.h"
#include "games/game3/G003.h"
#include "games/game3/G00303.h"
#include "games/game3/G00306.h"
#include "games/game3/SavedBoard.h"
#include "unit/game/game3/Game3Fixture.h"

namespace td::test {
namespace {

class DailyPuzzleTest : public Game3PageFixture {
protected:
    DailyPuzzleTest() { setClock("2027-03-10 09:00:00"); }

    void setClock(const char* when) { clock.set(*engine::LocalTime::parse(when)); }
    G00306* month() { return page->Daily(); }
    // Plays a day of the month from the month view (its board opens on a board
    // screen of its own here, as the shell would open it) and wins it with hints.
    void playAndWin(int dayOfMonth) {
        pages.clear();
        tapAt("day_" + std::to_string(dayOfMonth));
        ASSERT_EQ(pages, std::vector<std::string>{"Game03:" + std::to_string(20270300 + dayOfMonth)});
        const int diamonds = GM::GetInstance().Diamond();
        if (!game) open(20270300 + dayOfMonth);
        else {
            game->node().setActive(true);
            model().StartNewGame(20270300 + dayOfMonth);
            frames(1);
        }
        solveWithHints();
        paidFor = GM::GetInstance().Diamond() - diamonds;
        ASSERT_NE(find("G00303"), nullptr);
    }
    // The victory dialog's way back to the month.
    void backToMonth() {
        pages.clear();
        tap("btn_next");
        EXPECT_EQ(pages, (std::vector<std::string>{"main:0", "G003:0"}));
        game->node().setActive(false);  // as the shell shows the page in place of the board
        page->node().setActive(true);
        frames(1);
    }
    bool playable(int dayOfMonth) {
        engine::Node* cell = find(("day_" + std::to_string(dayOfMonth)).c_str());
        return cell && cell->get<engine::AlphaGroup>()->interactable();
    }

    int paidFor = 0;
};

TEST_F(DailyPuzzleTest, TheEntryOpensTheMonthAndTodayPaysOnceWithTheStreak) {
    openPage();
    ASSERT_TRUE(page->daily_entry.get()->activeInHierarchy());
    EXPECT_EQ(textOf("txt_daily_date"), "March 10, 2027");
    EXPECT_EQ(textOf("txt_daily_size"), "9 \u00d7 9") << "a Wednesday";
    EXPECT_EQ(textOf("txt_daily_reward"), "+25");
    EXPECT_NE(find("chapter_301"), nullptr) << "the chapters follow below";
    tapAt("daily_entry");
    ASSERT_TRUE(month()->node().activeInHierarchy());
    EXPECT_EQ(textOf("txt_title"), Language::GetInstance().GetText("TXT_NO_73009"));
    EXPECT_EQ(textOf("txt_month"), "March 2027");
    EXPECT_TRUE(playable(1));
    EXPECT_TRUE(playable(10));
    EXPECT_FALSE(playable(11)) << "tomorrow";
    EXPECT_EQ(find("day_32"), nullptr);

    playAndWin(10);
    EXPECT_EQ(paidFor, 25);
    EXPECT_TRUE(find("panel_award") != nullptr);
    EXPECT_EQ(textOf("m_txt_coin"), "+ 25");
    backToMonth();
    EXPECT_EQ(textOf("txt_streak"), Language::Fill(Language::GetInstance().GetText("TXT_NO_73012"), {"1"}));
    EXPECT_FALSE(find("btn_today")) << "today's board is done";
    EXPECT_NE(find("txt_done"), nullptr);

    // The next day: the streak makes it 30.
    setClock("2027-03-11 20:00:00");
    frames(1);
    EXPECT_EQ(textOf("txt_month"), "March 2027");
    EXPECT_TRUE(playable(11));
    playAndWin(11);
    EXPECT_EQ(paidFor, 30);
    backToMonth();
    EXPECT_EQ(textOf("txt_streak"), Language::Fill(Language::GetInstance().GetText("TXT_NO_73012"), {"2"}));
    EXPECT_TRUE(month()->node().find("day_10")->find("img_star")->activeSelf());

    // The clock moved back: the 10th is today again, and paid already.
    setClock("2027-03-10 12:00:00");
    frames(1);
    EXPECT_FALSE(find("btn_today"));
    playAndWin(10);
    EXPECT_EQ(paidFor, 0);
    EXPECT_EQ(find("panel_award"), nullptr);
}

TEST_F(DailyPuzzleTest, AnEarlierDayOfTheMonthPlaysForNothingAndMakesNoStreak) {
    openPage();
    tapAt("daily_entry");
    playAndWin(4);
    EXPECT_EQ(paidFor, 0);
    backToMonth();
    engine::Node* fourth = month()->node().find("day_4");
    EXPECT_TRUE(fourth->find("img_check")->activeSelf());
    EXPECT_FALSE(fourth->find("img_star")->activeSelf());
    EXPECT_EQ(textOf("txt_streak"), Language::Fill(Language::GetInstance().GetText("TXT_NO_73012"), {"0"}));
    EXPECT_EQ(textOf("txt_today_reward"), "+25") << "today still pays";
    // The next month shows its own days only: March's are not there to play.
    setClock("2027-04-02 10:00:00");
    frames(1);
    EXPECT_EQ(textOf("txt_month"), "April 2027");
    EXPECT_TRUE(playable(1));
    EXPECT_FALSE(playable(3));
    EXPECT_EQ(month()->node().find("day_31"), nullptr);
}

TEST_F(DailyPuzzleTest, TheEntryTurnsToTheNextDayAtLocalMidnight) {
    setClock("2027-03-10 23:59:59");
    openPage();
    EXPECT_EQ(textOf("txt_daily_date"), "March 10, 2027");
    clock.advance(2);
    frames(1);
    EXPECT_EQ(textOf("txt_daily_date"), "March 11, 2027");
    setClock("2031-01-01 00:00:01");  // beyond the table: no entry, the chapters move up
    frames(1);
    EXPECT_FALSE(page->daily_entry.get()->activeSelf());
}

TEST_F(DailyPuzzleTest, ARestartDuringTheVictoryWavePaysOnceAndShowsTheDialog) {
    openPage();
    tapAt("daily_entry");
    playAndWin(10);
    ASSERT_EQ(paidFor, 25);
    const int diamonds = GM::GetInstance().Diamond();
    root().destroyChildren();
    engine::Node::sweepDestroyed();
    GM::GetInstance().LoadLocalData();
    game = engine::Prefabs::instantiate(G00301::kPrefab, root())->get<G00301>();
    InstallShellServices(root());
    model().ResumeGame(20270310);
    seconds(3);  // the wave over a 9 x 9 board: 2 s
    ASSERT_NE(find("G00303"), nullptr);
    EXPECT_EQ(textOf("m_txt_coin"), "+ 25");
    EXPECT_EQ(GM::GetInstance().Diamond(), diamonds);
    EXPECT_EQ(DailyRecord::Load().Text(), "2027-03-10*");
}

}  // namespace
}  // namespace td::test

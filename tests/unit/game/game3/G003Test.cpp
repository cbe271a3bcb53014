// The game-3 selection page and the victory dialog on the shipped tables:
// what is locked and open for a given progress, the chapter labels and
// stars, going back, and what a win pays.
#include <cstdlib>
#include <memory>
#include <string>

#include "GameManager/GlobalEventHandle.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "games/game3/G003.h"
#include "games/game3/G00300.h"
#include "games/game3/G00303.h"
#include "games/game3/G00305.h"
#include "games/game3/M003.h"
#include "games/game3/SavedBoard.h"
#include "ui/DialogManager.h"
#include "unit/game/game3/Game3Fixture.h"

namespace td::test {
namespace {

// Drives the selection page by taps and reads the result back from its items and buttons. Progress
// goes into the store before openPage(), so that the page is built from it; page changes asked for
// arrive in `pages` as "name:value". The helpers look items up afresh on each call, because a list
// item can be bound to another chapter later.
class G003Test : public Game3PageFixture {
protected:
    // Searches the items, not the chapter table: a chapter that has no item at the moment gives
    // null, so check the result for a chapter that may be scrolled out of sight.
    G00305* chapter(int id) {
        for (std::size_t i = 0; i < page->m_lvs.size(); ++i)
            if (G00305* item = page->ChapterAt(i); item && item->m_id == id) return item;
        return nullptr;
    }
    std::string label(G00305* item) { return item->Label.get()->get<engine::Text>()->text(); }
    // Open checkpoint buttons of the grid shown, by their number.
    std::vector<int> openButtons() {
        std::vector<int> open;
        // A button counts only while it is visible, so the list is empty whenever the grid is
        // closed. The numbers keep the order of the buttons, which the comparisons with {1, 2,
        // ...} rely on.
        for (std::size_t i = 0; i < page->m_checkPoints.size(); ++i)
            if (G00300* b = page->CheckPointAt(i); b && b->node().activeInHierarchy() && b->activity) open.push_back(b->number);
        return open;
    }
    float fill(G00305* item) { return item->Progress.get()->get<engine::Image>()->fillAmount(); }
    bool gridShown() { return page->ScrollView.get()->activeInHierarchy(); }

};

TEST_F(G003Test, FreshProfileOpensOnlyTheFirstChapterAndItsFirstCheckpoint) {
    openPage();
    G00305* first = chapter(301);
    EXPECT_TRUE(first->m_isActivity);
    EXPECT_EQ(label(chapter(301)), "0/30");
    EXPECT_FLOAT_EQ(fill(first), 0);
    for (int id = 302; id <= 310; ++id) {
        EXPECT_FALSE(chapter(id)->m_isActivity) << id;
        EXPECT_TRUE(chapter(id)->img_lock.get()->activeSelf()) << id;
    }
    // A locked chapter still answers the tap, but with a toast in place of its grid.
    tapAt("chapter_302/Img_bg");
    EXPECT_FALSE(gridShown());
    EXPECT_EQ(textOf("toasts"), Language::GetInstance().GetText("TXT_NO_50055"));

    tapAt("chapter_301/Img_bg");
    ASSERT_TRUE(gridShown());
    EXPECT_EQ(openButtons(), std::vector<int>{1});
}

TEST_F(G003Test, ARecordOpensTheCheckpointsUpToTheNextOne) {
    // The record holds the ID of the last solved checkpoint, not a count: 30005 is the fifth of
    // chapter 301, which gives the label 5/30, a bar filled to 5/30 and buttons 1 to 6 open.
    store.setString("LocalData_G003_Record_Score_301", "30005");
    openPage();
    EXPECT_EQ(label(chapter(301)), "5/30");
    EXPECT_FLOAT_EQ(fill(chapter(301)), 5.0f / 30);
    tapAt("chapter_301/Img_bg");
    EXPECT_EQ(openButtons(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // Locked checkpoints have their buttons too; only `activity` tells them apart.
    EXPECT_EQ(page->m_checkPoints.size(), 30u);

    // A locked button is silent and starts nothing; an open one starts its checkpoint.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Installed after the page has opened and the chapter was tapped, so the play counts below
    // cover the two checkpoint taps alone.
    auto audio = std::make_unique<engine::Audio>();
    engine::services().audio = audio.get();
    tapAt("checkpoint_30007/m_image");
    EXPECT_TRUE(pages.empty());
    EXPECT_EQ(audio->playCount("sound/sound_eff_button"), 0);
    tapAt("checkpoint_30006/m_image");
    EXPECT_EQ(pages, std::vector<std::string>{"Game03:30006"});
    EXPECT_FALSE(page->node().activeSelf()) << "the page hides while the board is played";
    // The scene belongs to the fixture and would outlive the local audio object, so it is torn
    // down first, while its sounds still have a device. The service pointer is cleared next,
    // before it dangles.
    scene.reset();
    engine::services().audio = nullptr;
}

// Solved checkpoints and the next one looked alike on the grid: solved ones
// now carry a check mark, and the next one to play has a colour of its own.
TEST_F(G003Test, TheGridMarksTheSolvedCheckpointsAndTheNextOneToPlay) {
    const struct {
        const char* record;  // empty: nothing solved in the chapter
        int next;
    } cases[] = {{"", 1}, {"30005", 6}};
    // The order of the cases matters: an empty record writes nothing to the store, so the fresh
    // profile has to run before 30005 is stored.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        if (*c.record) store.setString("LocalData_G003_Record_Score_301", c.record);
        openPage();
        tapAt("chapter_301/Img_bg");
        ASSERT_TRUE(gridShown());
        std::vector<int> solved, next;
        for (std::size_t i = 0; i < page->m_checkPoints.size(); ++i) {
            G00300* b = page->CheckPointAt(i);
            if (!b || !b->node().activeInHierarchy()) continue;
            ASSERT_NE(b->img_done.get(), nullptr);
            ASSERT_EQ(b->m_colors.size(), 3u);
            if (b->img_done.get()->activeSelf()) solved.push_back(b->number);
            if (b->activity && !b->img_done.get()->activeSelf()) next.push_back(b->number);
            const engine::Color colour = b->m_image.get()->get<engine::Image>()->color();
            // Compares two truths, so it fails both when the next checkpoint lacks the third
            // colour and when another button has it.
            EXPECT_EQ(colour == b->m_colors[2].color, b->number == c.next) << b->number;
        }
        EXPECT_EQ(solved.size(), static_cast<std::size_t>(c.next - 1));
        EXPECT_EQ(next, std::vector<int>{c.next});
        // The page is thrown away so that the next case opens one built from its own record.
        page->node().destroy();
        frames(1);
    }
}

TEST_F(G003Test, StarsOfAChapterSitCentredOnTheirRow) {
    openPage();
    G00305* item = chapter(301);
    item->SetImgStar(3);
    engine::Node* row = item->Img_Star.get();
    // The three visible stars stand 35 apart around x = 1. There are places for these three only,
    // so the hidden stars 4 and 5 are checked for being off and not for their position.
    const float xs[3] = {-34, 1, 36};
    for (int i = 1; i <= 5; ++i) {
        engine::Node* star = row->find("img_star_" + std::to_string(i));
        EXPECT_EQ(star->activeSelf(), i <= 3) << i;
        if (i <= 3) {
            EXPECT_FLOAT_EQ(star->position().x, xs[i - 1]) << i;
        }
    }
    item->SetImgStar(6);  // out of range: unchanged
    EXPECT_TRUE(row->find("img_star_3")->activeSelf());
}

// Back works in two steps: with the grid open it only returns to the chapter list and asks for no
// page; from the list it asks for the main screen.
TEST_F(G003Test, BackClosesTheGridThenLeavesForTheMainScreen) {
    openPage();
    tapAt("chapter_301/Img_bg");
    ASSERT_TRUE(gridShown());
    page->OnClickReturn();
    EXPECT_FALSE(gridShown());
    EXPECT_TRUE(page->ScrollViewLv.get()->activeInHierarchy());
    EXPECT_TRUE(pages.empty());
    page->OnClickReturn();
    EXPECT_EQ(pages, std::vector<std::string>{"main:0"});
}

TEST_F(G003Test, AWinRefreshesTheGridAndUnlocksTheNextChapter) {
    store.setString("LocalData_G003_Record_Score_301", "30028");
    openPage();
    tapAt("chapter_301/Img_bg");
    // 28 solved checkpoints and the next one make 29.
    EXPECT_EQ(openButtons().size(), 29u);
    // Opens the board directly, past the button that is still locked. The page stays alive
    // meanwhile, so the checks below show that the win reaches an open grid without reopening it.
    open(30030);
    solveWithHints();
    tap("btn_home");
    EXPECT_EQ(pages, std::vector<std::string>{"main:0"});
    EXPECT_EQ(openButtons().size(), 30u);
    EXPECT_EQ(label(chapter(301)), "30/30");
    // Chapter 301 is complete with 30030, which is what opens 302.
    EXPECT_TRUE(chapter(302)->m_isActivity);
}

// Fifty chapters (the shipped ten, five times over) in ten items: scrolling
// binds the items to the chapters in sight, with their own names, places and
// progress, and a chapter far down the list opens its own grid.
TEST_F(G003Test, TheChapterListReusesItsItemsForTheRowsInSight) {
    std::vector<TG003> chapters;
    std::vector<TG00301> boards;
    for (int i = 0; i < 50; ++i) {
        // Rows are copied from the ten shipped chapters in turn; the new ID keeps the fifty apart.
        TG003 c = *(Configs::TG003.begin() + i % 10);
        c.ID = 301 + i;
        chapters.push_back(c);
        for (int k = 0; k < 3; ++k) {
            TG00301 b = *Configs::Checkpoints().find(30001 + k);
            // Three boards a chapter, numbered on without gaps: chapter 341 is i = 40 and gets
            // 30121 to 30123.
            b.ID = 30001 + 3 * i + k;
            b.Next = b.ID + 1;
            b.G003 = c.ID;
            boards.push_back(b);
        }
    }
    Configs::Fill(Configs::TG003, chapters);
    Configs::Fill(Configs::TG00301, boards);
    // The second of chapter 341's three boards, so two are solved and 30123 is next.
    store.setString("LocalData_G003_Record_Score_341", "30122");
    openPage();
    EXPECT_EQ(page->m_lvs.size(), static_cast<std::size_t>(G003::kListItems));
    engine::Node* content = page->gamebox_LV.get();
    const float top = content->position().y;
    // Moves the content by whole rows from where it started, so the row at the top becomes 301 +
    // 40 = 341. The frame after it gives the page time to bind its items again.
    content->setPosition({content->position().x, top + 40 * M003::LV_CELL_HEIGHT});  // 40 rows down
    frames(1);
    for (int id = 341; id <= 347; ++id) {
        G00305* item = chapter(id);
        ASSERT_NE(item, nullptr) << id;
        EXPECT_EQ(item->node().name(), "chapter_" + std::to_string(id));
        const float y = content->localToWorld(item->node().position()).y;
        const engine::Rect view = page->ScrollViewLv.get()->worldRect();
        // One row of slack on either side, as an item may stand partly outside the view.
        EXPECT_TRUE(y > view.y - M003::LV_CELL_HEIGHT && y < view.y + view.h + M003::LV_CELL_HEIGHT) << id << " is out of sight";
    }
    EXPECT_EQ(chapter(301), nullptr) << "the top of the list is out of sight and has no item";
    EXPECT_TRUE(chapter(341)->m_isActivity);
    // The total stays 30 although the chapter has three boards here, so it is not a count of the
    // boards.
    EXPECT_EQ(label(chapter(341)), "2/30");
    EXPECT_FALSE(chapter(342)->m_isActivity);
    tapAt("chapter_341/Img_bg");
    ASSERT_TRUE(gridShown());
    EXPECT_NE(find("checkpoint_30123"), nullptr);
}

// After next from 30030 into 30031, a win there and home, the grid showed
// chapter 302's checkpoints under chapter 301's title.
TEST_F(G003Test, TheGridUnderAnotherChaptersTitleRegression) {
    // One entry a game, separated by commas; the third is game 3's. The line below sets the record
    // of the chapter itself.
    store.setString("LocalData_Record_Score", "0,0,30029");
    store.setString("LocalData_G003_Record_Score_301", "30029");
    openPage();
    tapAt("chapter_301/Img_bg");
    open(30030);
    solveWithHints();
    tap("btn_next");
    // 30030 is the last board of chapter 301, so next crosses into chapter 302 while the page
    // behind still has the grid of 301 open.
    ASSERT_EQ(model().m_checkPoint, 30031);
    solveWithHints();
    tap("btn_home");
    ASSERT_TRUE(gridShown());
    EXPECT_NE(find("checkpoint_30031"), nullptr);
    EXPECT_EQ(textOf("txt_title"), Language::GetInstance().GetText(Configs::TG003.find(302)->Lang));
    page->OnClickReturn();
    // With the grid closed the title goes back to the page's own text.
    EXPECT_EQ(textOf("txt_title"), Language::GetInstance().GetText("TXT_NO_73006"));
}

// ---- the victory dialog

class G00303Test : public Game3Fixture {
protected:
    // Wins checkpoint `id` with hints that cost the diamonds they are given.
    G00303* win(int id) {
        open(id);
        solveWithHints();
        engine::Node* dialog = find("G00303");
        // Null when no dialog came up, so each test asserts the result before it goes on.
        return dialog ? dialog->get<G00303>() : nullptr;
    }
};

TEST_F(G00303Test, AFirstWinPaysOnceAndNextStartsTheFollowingCheckpoint) {
    G00303* d = win(30003);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(find("panel_award") != nullptr);
    EXPECT_EQ(textOf("m_txt_coin"), "+ " + std::to_string(Configs::Checkpoints().find(30003)->Award));
    GM& gm = GM::GetInstance();
    const int paid = gm.Diamond();
    // The balance is the award alone: the profile starts with no diamonds, and the hints use up
    // what they were given.
    EXPECT_EQ(paid, Configs::Checkpoints().find(30003)->Award);
    EXPECT_EQ(gm.Exp(), Configs::Checkpoints().find(30003)->Target * 10);
    EXPECT_EQ(gm.GetScoreRecord(3), 30003);
    EXPECT_EQ(gm.GetG003ScoreRecord(301), 30003);
    EXPECT_EQ(gm.GetSavedGameID(), 3) << "the won board is the run to resume, with its dialog";
    const auto saved = SavedBoard::Parse(store.getString(SavedBoard::LOCALDATA_KEY));
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->won);
    EXPECT_EQ(saved->paid, paid);

    tap("btn_next");
    EXPECT_EQ(find("G00303"), nullptr);
    EXPECT_EQ(model().m_checkPoint, 30004);
    EXPECT_EQ(gm.GetSavedGameID(), 3);
    // The award was paid at the win, before the dialog's button was touched.
    EXPECT_EQ(gm.Diamond(), paid) << "next pays nothing more";
}

TEST_F(G00303Test, ACheckpointWonBeforePaysNothingAndItsVideoOnlyGoesOn) {
    // A record beyond 30003 makes the win below a repeat. It must also stay at 30010 and not fall
    // back to the board just won.
    store.setString("LocalData_Record_Score", "0,0,30010");
    G00303* d = win(30003);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(find("panel_award"), nullptr);
    EXPECT_EQ(GM::GetInstance().Diamond(), 0);
    EXPECT_EQ(GM::GetInstance().Exp(), 0);
    EXPECT_EQ(GM::GetInstance().GetScoreRecord(3), 30010);
    tap("btn_again");  // the desktop host answers at once headless
    frames(2);
    EXPECT_EQ(GM::GetInstance().Diamond(), 0);
    EXPECT_EQ(model().m_checkPoint, 30004);
}

TEST_F(G00303Test, TheVideoDoublesAFirstAward) {
    G00303* d = win(30002);
    ASSERT_NE(d, nullptr);
    const int award = Configs::Checkpoints().find(30002)->Award;
    tap("btn_again");
    frames(2);
    // One award from the win itself and one more from the video, which then goes on to the next
    // checkpoint as btn_next does.
    EXPECT_EQ(GM::GetInstance().Diamond(), 2 * award);
    EXPECT_EQ(model().m_checkPoint, 30003);
}

// Next on the last board of the table (whose next is itself) started that
// board again. It tells the player every board is finished and offers home.
TEST_F(G00303Test, NextOnTheLastBoardRestartedItRegression) {
    int last = 0;
    // Keeps the ID of the final row in table order, so the test follows the table when boards are
    // added.
    for (const TG00301& b : Configs::Checkpoints()) last = b.ID;
    std::vector<std::string> pages;
    GlobalEventHandle::OnClickPageButtonHandle.add([&](const std::string& name, int v) { pages.push_back(name + ":" + std::to_string(v)); });
    open(last);
    solveWithHints();
    ASSERT_NE(find("G00303"), nullptr);
    tap("btn_next");
    frames(30);
    // Still won means that no fresh board was started behind the message.
    EXPECT_TRUE(model().Won()) << "the last board started again";
    ASSERT_NE(find("confirm"), nullptr);
    EXPECT_EQ(textAt("confirm/m_txt_content"), Language::GetInstance().GetText("TXT_NO_73007"));
    tap("m_btn_confirm");
    EXPECT_EQ(pages, std::vector<std::string>{"main:0"});
    // Going home from here leaves no run to resume, whereas an ordinary win keeps game 3 saved
    // until its dialog is answered.
    EXPECT_EQ(GM::GetInstance().GetSavedGameID(), 0);
}

}  // namespace
}  // namespace td::test

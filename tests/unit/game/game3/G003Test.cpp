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
#include "ui/DialogManager.h"
#include "unit/game/game3/Game3Fixture.h"

namespace td::test {
namespace {

class G003Test : public Game3Fixture {
protected:
    G003Test() {
        pageToken = GlobalEventHandle::OnClickPageButtonHandle.add(
            [this](const std::string& name, int value) { pages.push_back(name + ":" + std::to_string(value)); });
    }

    void openPage() {
        InstallShellServices(root());
        GM::GetInstance().LoadLocalData();
        engine::Node* n = engine::Prefabs::instantiate(G003::kPrefab, root());
        ASSERT_NE(n, nullptr);
        page = n->get<G003>();
        frames(2);
    }
    G00305* chapter(int id) {
        for (std::size_t i = 0; i < page->m_lvs.size(); ++i)
            if (G00305* item = page->ChapterAt(i); item && item->m_id == id) return item;
        return nullptr;
    }
    std::string label(G00305* item) { return item->Label.get()->get<engine::Text>()->text(); }
    // Open checkpoint buttons of the grid shown, by their number.
    std::vector<int> openButtons() {
        std::vector<int> open;
        for (std::size_t i = 0; i < page->m_checkPoints.size(); ++i)
            if (G00300* b = page->CheckPointAt(i); b && b->node().activeInHierarchy() && b->activity) open.push_back(b->number);
        return open;
    }
    float fill(G00305* item) { return item->Progress.get()->get<engine::Image>()->fillAmount(); }
    bool gridShown() { return page->ScrollView.get()->activeInHierarchy(); }

    G003* page = nullptr;
    std::vector<std::string> pages;
    engine::EventToken pageToken = 0;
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
    tapAt("chapter_302/Img_bg");
    EXPECT_FALSE(gridShown());
    EXPECT_EQ(textOf("toasts"), Language::GetInstance().GetText("TXT_NO_50055"));

    tapAt("chapter_301/Img_bg");
    ASSERT_TRUE(gridShown());
    EXPECT_EQ(openButtons(), std::vector<int>{1});
}

TEST_F(G003Test, ARecordOpensTheCheckpointsUpToTheNextOne) {
    store.setString("LocalData_G003_Record_Score_301", "30005");
    openPage();
    EXPECT_EQ(label(chapter(301)), "5/30");
    EXPECT_FLOAT_EQ(fill(chapter(301)), 5.0f / 30);
    tapAt("chapter_301/Img_bg");
    EXPECT_EQ(openButtons(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(page->m_checkPoints.size(), 30u);

    // A locked button is silent and starts nothing; an open one starts its checkpoint.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto audio = std::make_unique<engine::Audio>();
    engine::services().audio = audio.get();
    tapAt("checkpoint_30007/m_image");
    EXPECT_TRUE(pages.empty());
    EXPECT_EQ(audio->playCount("sound/sound_eff_button"), 0);
    tapAt("checkpoint_30006/m_image");
    EXPECT_EQ(pages, std::vector<std::string>{"Game03:30006"});
    EXPECT_FALSE(page->node().activeSelf()) << "the page hides while the board is played";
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
            EXPECT_EQ(colour == b->m_colors[2].color, b->number == c.next) << b->number;
        }
        EXPECT_EQ(solved.size(), static_cast<std::size_t>(c.next - 1));
        EXPECT_EQ(next, std::vector<int>{c.next});
        page->node().destroy();
        frames(1);
    }
}

TEST_F(G003Test, StarsOfAChapterSitCentredOnTheirRow) {
    openPage();
    G00305* item = chapter(301);
    item->SetImgStar(3);
    engine::Node* row = item->Img_Star.get();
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
    EXPECT_EQ(openButtons().size(), 29u);
    open(30030);
    game->ShowVictory();
    seconds(2.5f);
    tap("btn_home");
    EXPECT_EQ(pages, std::vector<std::string>{"main:0"});
    EXPECT_EQ(openButtons().size(), 30u);
    EXPECT_EQ(label(chapter(301)), "30/30");
    EXPECT_TRUE(chapter(302)->m_isActivity);
}

// ---- the victory dialog

class G00303Test : public Game3Fixture {
protected:
    // Wins checkpoint `id` as the board controller does at the end of its wave.
    G00303* win(int id) {
        open(id);
        engine::Node* dialog = nullptr;
        game->ShowVictory();
        for (int i = 0; i < 60 * 4 && !(dialog = find("G00303")); ++i) frames(1);
        return dialog ? dialog->get<G00303>() : nullptr;
    }
};

TEST_F(G00303Test, AFirstWinPaysOnceAndNextStartsTheFollowingCheckpoint) {
    G00303* d = win(30003);
    ASSERT_NE(d, nullptr);
    seconds(0.5f);  // popped in
    EXPECT_TRUE(find("panel_award") != nullptr);
    EXPECT_EQ(textOf("m_txt_coin"), "+ " + std::to_string(Configs::TG00301.find(30003)->Award));
    GM& gm = GM::GetInstance();
    const int paid = gm.Diamond();
    EXPECT_EQ(paid, Configs::TG00301.find(30003)->Award);
    EXPECT_EQ(gm.Exp(), Configs::TG00301.find(30003)->Target * 10);
    EXPECT_EQ(gm.GetScoreRecord(3), 30003);
    EXPECT_EQ(gm.GetG003ScoreRecord(301), 30003);
    EXPECT_EQ(gm.GetSavedGameID(), 0) << "a won board is no run to resume";

    tap("btn_next");
    EXPECT_EQ(find("G00303"), nullptr);
    EXPECT_EQ(model().m_checkPoint, 30004);
    EXPECT_EQ(gm.GetSavedGameID(), 3);
    EXPECT_EQ(gm.Diamond(), paid) << "next pays nothing more";
}

TEST_F(G00303Test, ACheckpointWonBeforePaysNothingAndItsVideoOnlyGoesOn) {
    store.setString("LocalData_Record_Score", "0,0,30010");
    G00303* d = win(30003);
    ASSERT_NE(d, nullptr);
    seconds(0.5f);  // popped in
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
    seconds(0.5f);  // popped in
    const int award = Configs::TG00301.find(30002)->Award;
    tap("btn_again");
    frames(2);
    EXPECT_EQ(GM::GetInstance().Diamond(), 2 * award);
    EXPECT_EQ(model().m_checkPoint, 30003);
}

}  // namespace
}  // namespace td::test

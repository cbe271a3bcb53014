// The achievements page: a claim pays the tier shown, moves the chain on and
// offers the same reward again for a video; tier icons; refused claims.
#include "Utils/Language.h"
#include "engine/scene/Text.h"
#include "meta/MetaColors.h"
#include "unit/game/meta/MetaFixture.h"

namespace td::test {
namespace {

class AchivePageTest : public MetaFixture {
protected:
    // Chain 1 (levels) at achievement `id` with `count` levels, in state `status`.
    void setChain(int id, int count, int status) {
        AchiveData::GetInstance().SetLocalData(1, count, id, status);
        AchiveData::GetInstance().Read();
    }
    engine::Node& row() { return *find("achive_1"); }
};

TEST_F(AchivePageTest, ClaimPaysTheTierAtOnceAndTheVideoOfferPaysItAgainOnlyWhenWatched) {
    struct Case {
        const char* what;
        const char* answer;  // button of the video offer
        int diamonds;
        int videos;
    };
    for (const Case& c : {Case{"declined: the first payment stays", "m_btn_cancel", 20, 0},
                          Case{"watched: the same amount again", "m_btn_ok", 40, 1}}) {
        SCOPED_TRACE(c.what);
        giveDiamonds(0);
        TaskData::GetInstance().Reset();
        setChain(10001, 5, AchiveData::ACHIVE_STATUS_FINISHED);  // tier 1: 5 levels, 20 diamonds
        engine::Node& page = open("Prefabs/achive");
        expectOneSavedState(store, [&] { tap("btn_get_1"); });
        EXPECT_EQ(diamonds(), 20);
        ASSERT_EQ(topDialog(), "confirm02");
        EXPECT_EQ(textOf("m_txt_value"), "20");
        // The row shows the next tier at once: 5 of 10 levels.
        EXPECT_EQ(AchiveData::GetInstance().Get(1).key, 10002);
        EXPECT_EQ(row().find("txt_src")->get<engine::Text>()->text(), "5/10");
        frames(30);
        tap(c.answer);
        frames(2);  // the desktop host answers the video on the next frame
        EXPECT_EQ(diamonds(), c.diamonds);
        EXPECT_EQ(TaskData::GetInstance().Get(100105).value, c.videos);
        while (dialogs().IsShow()) dialogs().Close(nullptr);
        page.destroy();
        frames(1);
    }
}

TEST_F(AchivePageTest, TierIconIsNumberedByTheIdsLastTwoDigitsUpToTheLastIcon) {
    struct Case {
        int id;
        const char* sprite;
    };
    for (const Case& c : {Case{10001, "medal_1"}, Case{10005, "medal_5"}, Case{10007, "medal_5"}, Case{10010, "medal_5"}}) {
        SCOPED_TRACE(c.id);
        setChain(c.id, 1, AchiveData::ACHIVE_STATUS_FINISHING);
        engine::Node& page = open("Prefabs/achive");
        EXPECT_EQ(spriteAt(row(), "img_icon"), c.sprite);
        page.destroy();
        frames(1);
    }
}

// A tier not reached yet read "Claim" like a claimable one, and a count past
// the target read 60/50: the button now says the tier is in progress, in
// the receded colour, and the count stops at the target as a task's does.
TEST_F(AchivePageTest, UnreachedTierDoesNotSayClaimAndTheCountStopsAtTheTarget) {
    struct Case {
        int id, count, status;
        const char* shown;
        const char* label;
        int colour;
    };
    for (const Case& c : {Case{10001, 3, AchiveData::ACHIVE_STATUS_FINISHING, "3/5", "TXT_NO_20005", 0},
                          Case{10001, 7, AchiveData::ACHIVE_STATUS_FINISHED, "5/5", "TXT_NO_20001", 1},
                          Case{10010, 130, AchiveData::ACHIVE_STATUS_RECEIVED, "120/120", "TXT_NO_20004", 2}}) {
        SCOPED_TRACE(c.label);
        setChain(c.id, c.count, c.status);
        engine::Node& page = open("Prefabs/achive");
        EXPECT_EQ(row().find("txt_src")->get<engine::Text>()->text(), c.shown);
        EXPECT_EQ(keyAt(row(), "btn_get_1/txt"), c.label);
        EXPECT_EQ(colorAt(row(), "btn_get_1"), MetaColors::ChainButtons(1)[c.colour]);
        EXPECT_EQ(MetaColors::ChainButtons(1)[0], MetaColors::StateButtons(1)[2]) << "in progress recedes like claimed";
        page.destroy();
        frames(1);
    }
}

TEST_F(AchivePageTest, ClaimRefusedWhileInProgressOrWhenTheChainIsDone) {
    struct Case {
        int id, status;
        const char* toast;
    };
    for (const Case& c : {Case{10001, AchiveData::ACHIVE_STATUS_FINISHING, "TXT_NO_50016"},
                          Case{10010, AchiveData::ACHIVE_STATUS_RECEIVED, "TXT_NO_50017"}}) {
        SCOPED_TRACE(c.toast);
        setChain(c.id, 2, c.status);
        engine::Node& page = open("Prefabs/achive");
        tap("btn_get_1");
        EXPECT_EQ(textOf("toast"), Language::GetInstance().GetText(c.toast));
        EXPECT_EQ(diamonds(), 0);
        EXPECT_FALSE(dialogs().IsShow());
        page.destroy();
        seconds(3);  // the toast is gone
    }
}

}  // namespace
}  // namespace td::test

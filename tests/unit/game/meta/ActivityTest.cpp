// The sign-in calendar as a page and as the window of a new day: which day a
// claim takes, how the cells look, a late video answer, and when the window
// opens.
#include "Utils/Language.h"
#include "engine/scene/Text.h"
#include "meta/Activity.h"
#include "meta/MetaColors.h"
#include "platform/AdsManager.h"
#include "ui/Utils.h"
#include "unit/game/meta/MetaFixture.h"

namespace td::test {
namespace {

// The tests store a string of seven day states, bring the calendar up, claim, and read back the
// string, the purse and the dialog stack. The calendar comes up in two ways: open() puts it under
// the root as a page, while Utils::ShowLoginRewards() asks for it as a dialog. In the string, 0 is
// a day that is not ready, 1 a day that can be claimed and 2 a claimed day. Every test stores the
// string before the calendar is opened.
class ActivityTest : public MetaFixture {
protected:
    void setDays(const char* states) { store.setString("LocalData_SignData", states); }
    std::string days() const { return store.getString("LocalData_SignData", ""); }
    // Looks only through the dialog stack, by node name, so a calendar opened as a page is not
    // counted. Entries whose node is already gone are skipped.
    int calendarsOpen() const {
        int n = 0;
        for (const DialogData& d : dialogs().m_childs)
            if (d.child.get() && d.child.get()->name() == "activity") ++n;
        return n;
    }
};

TEST_F(ActivityTest, DirectClaimTakesTheFirstReadyDayOnlyInOneSavedState) {
    // Two days are ready, so the claim has a choice: the first goes from 1 to 2 and pays 20, the
    // second stays 1.
    setDays("1,1,0,0,0,0,0");
    open("Prefabs/activity");
    expectOneSavedState(store, [&] { tap("btn_claim"); });
    EXPECT_EQ(days(), "2,1,0,0,0,0,0");
    EXPECT_EQ(diamonds(), 20);
    EXPECT_EQ(topDialog(), "activityDialog");
    EXPECT_EQ(textOf("m_txt_awards"), "+20");
}

TEST_F(ActivityTest, CellShowsItsStateInTheColoursOfTheSkin) {
    struct Case {
        const char* days;
        int skin;
        bool finished, ready;
        int colour;
        const char* label;  // empty: the pill shows a lock
        int pill;           // its colour, of MetaColors::StateButtons
    };
    const Case cases[] = {
        {"0,0,0,0,0,0,0", 1, false, false, 1, "", 2},  // still to come: no "Claim"
        {"1,0,0,0,0,0,0", 1, false, true, 1, "TXT_NO_20001", 1},
        {"2,0,0,0,0,0,0", 1, true, false, 2, "TXT_NO_50006", 2},
        {"2,0,0,0,0,0,0", 2, true, false, 2, "TXT_NO_50006", 2},
        {"1,0,0,0,0,0,0", 2, false, true, 1, "TXT_NO_20001", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.days) + " skin " + std::to_string(c.skin));
        setDays(c.days);
        GM::GetInstance().SetLocalSkinID(c.skin);
        engine::Node& page = open("Prefabs/activity");
        engine::Node& day1 = *page.find("day_1");
        EXPECT_EQ(day1.find("img_finish")->activeSelf(), c.finished);
        EXPECT_EQ(day1.find("img_ready")->activeSelf(), c.ready);
        EXPECT_EQ(colorAt(day1, "img_item_bg"), MetaColors::DayCells(c.skin)[c.colour]);
        EXPECT_EQ(day1.find("button/txt")->activeSelf(), *c.label != 0);
        if (*c.label) EXPECT_EQ(keyAt(day1, "button/txt"), c.label);
        EXPECT_EQ(day1.find("button/img_lock")->activeSelf(), *c.label == 0);
        EXPECT_EQ(colorAt(day1, "button"), MetaColors::StateButtons(c.skin)[c.pill]);
        EXPECT_EQ(day1.find("img_icon/img_bg/txt_value")->get<engine::Text>()->text(), "20");
        page.destroy();
        frames(1);
    }
}

// A tap on a day's cell did nothing, though its pill read "Claim" on every
// day but the claimed ones: the ready day is now claimed from its cell, and
// a day still to come or already claimed says why it cannot be.
TEST_F(ActivityTest, TapOnADayClaimsItWhenReadyAndOtherwiseSaysWhyNot) {
    setDays("2,1,0,0,0,0,0");
    open("Prefabs/activity");
    struct Case {
        const char* cell;
        const char* toast;  // empty: claimed
        const char* after;
    };
    for (const Case& c : {Case{"day_3", Activity::kDayToComeText, "2,1,0,0,0,0,0"}, Case{"day_1", "TXT_NO_50006", "2,1,0,0,0,0,0"},
                          Case{"day_2", "", "2,2,0,0,0,0,0"}}) {
        SCOPED_TRACE(c.cell);
        tap((std::string(c.cell)).c_str());
        frames(2);
        EXPECT_EQ(days(), c.after);
        if (*c.toast) EXPECT_EQ(textOf("toast"), Language::GetInstance().GetText(c.toast));
        seconds(3);  // the toast is gone
    }
    EXPECT_EQ(diamonds(), 30);
    EXPECT_EQ(topDialog(), "activityDialog");
}

TEST_F(ActivityTest, VideoAnswerForADayClaimedMeanwhileDoesNotPayItAgain) {
    host.setVideoAnswer(engine::DesktopHost::VideoAnswer::Never);
    setDays("1,0,0,0,0,0,0");
    open("Prefabs/activity");
    tap("btn_claim_video");  // the video plays ...
    tap("btn_claim");        // ... while the day is claimed directly
    ASSERT_EQ(diamonds(), 20);
    // Delivers the answer that VideoAnswer::Never held back. The day is already 2 by now, so the
    // purse stays at 20; paying on the answer alone would make it 40.
    AdsManager::instance->OnJavaBack();  // the video's answer comes late
    frames(1);
    EXPECT_EQ(diamonds(), 20);
    EXPECT_EQ(days(), "2,0,0,0,0,0,0");
}

TEST_F(ActivityTest, WindowOfANewDayOpensOnceAndClaimingClosesIt) {
    struct Case {
        const char* button;
        int videos;  // counted for the daily video task
    };
    for (const Case& c : {Case{"btn_claim", 0}, Case{"btn_claim_video", 1}}) {
        SCOPED_TRACE(c.button);
        // Both rounds share one fixture, so the days, the purse and the task counts are put back
        // each time. Day 2 is the first ready one: "2,1" becomes "2,2" and pays 30, by either
        // button.
        setDays("2,1,0,0,0,0,0");
        giveDiamonds(0);
        TaskData::GetInstance().Reset();
        Utils::ShowLoginRewards();
        Utils::ShowLoginRewards();  // a second request while it is open adds nothing
        frames(30);
        ASSERT_EQ(topDialog(), "activity");
        EXPECT_EQ(calendarsOpen(), 1);
        EXPECT_FALSE(find("btn_return")) << "the window is left by claiming";
        tap(c.button);
        frames(2);
        EXPECT_EQ(days(), "2,2,0,0,0,0,0");
        EXPECT_EQ(diamonds(), 30);
        EXPECT_EQ(TaskData::GetInstance().Get(100105).value, c.videos);
        // The calendar must have left the stack, not just be covered by the award dialog. That is
        // why closing the award below leaves no dialog showing.
        EXPECT_EQ(calendarsOpen(), 0);
        EXPECT_EQ(topDialog(), "activityDialog");
        dialogs().Close(nullptr);
        EXPECT_FALSE(dialogs().IsShow());
        frames(1);
    }
}

TEST_F(ActivityTest, WindowWaitsWhileAnEndOfGameDialogIsOnTop) {
    setDays("1,0,0,0,0,0,0");
    engine::Node* result = dialogs().Create("Prefabs/confirm");  // stands for a result dialog
    dialogs().show(*result, true);
    Utils::ShowLoginRewards();
    frames(10);
    EXPECT_EQ(topDialog(), "confirm");
    EXPECT_EQ(calendarsOpen(), 0);
    // Closing the dialog on top is enough to let the calendar in: the request made earlier was
    // kept, and no second one is needed.
    dialogs().Close(nullptr);
    frames(2);
    EXPECT_EQ(topDialog(), "activity");
    // Asking again while the calendar is open must not stack another, so the count stays 1.
    Utils::ShowLoginRewards();
    frames(2);
    EXPECT_EQ(calendarsOpen(), 1);
}

// A video started from the calendar page just before midnight: the day
// change opened the new-day window over the advert, the advert's countdown
// then closed the top dialog (that window) instead of itself and stayed on
// screen at "0" with a dead close button.
TEST_F(ActivityTest, AdvertRunningAtMidnightClosesItselfAndTheNewDayWindowWaitsForIt) {
    host.setVideoAnswer(engine::DesktopHost::VideoAnswer::Simulate);
    setDays("2,0,0,0,0,0,0");
    open("Prefabs/activity");
    tap("m_video");
    frames(2);
    ASSERT_EQ(topDialog(), "ADSimulator");
    setDays("2,1,0,0,0,0,0");  // the day change at midnight readies day 2 ...
    Utils::ShowLoginRewards();  // ... and asks for its window
    seconds(1);
    EXPECT_EQ(topDialog(), "ADSimulator") << "the new-day window waits while the advert shows";
    EXPECT_EQ(calendarsOpen(), 0);
    seconds(4.5f);
    EXPECT_EQ(find("ADSimulator"), nullptr) << "the advert closed itself when its countdown ended";
    EXPECT_EQ(diamonds(), 240);
    frames(2);
    EXPECT_EQ(topDialog(), "activity") << "the new-day window opens once the advert is gone";
    EXPECT_EQ(calendarsOpen(), 1);
}

}  // namespace
}  // namespace td::test

// The skins page and the unlock dialog: states shown, buying, trying for a
// video, and the whole screen re-coloured at once.
#include "Utils/Language.h"
#include "engine/scene/Text.h"
#include "platform/AdsManager.h"
#include "unit/game/meta/MetaFixture.h"

namespace td::test {
namespace {

// A tap on a skin's cell either uses the skin at once, if it is owned, or opens the skinBuy
// dialog, where it can be bought or tried for a video. The helpers read both sides of the result:
// the icon and background on screen, and the skin states and current skin in the store. In the
// stored states 0 is owned, 1 locked and 2 on trial, with skin 1 first. The helpers that read the
// screen need the skins page to be open.
class SkinTest : public MetaFixture {
protected:
    std::string status(int skin) { return spriteAt(*find(("skin_" + std::to_string(skin)).c_str()), "img_status"); }
    // The default covers an install that has saved nothing yet: skin 1 owned, skin 2 locked.
    std::string skinData() const { return store.getString("LocalData_SkinData", "0,1"); }
    int current() const { return store.getInt("LocalData_SkinID", 1); }
    engine::Color background() { return colorAt(*find("skin"), "bg"); }
};

TEST_F(SkinTest, FreshInstallShowsSkinOneInUseAndSkinTwoLockedAtItsPrice) {
    open("Prefabs/skin");
    EXPECT_EQ(status(1), "skin_state_used");
    EXPECT_EQ(status(2), "icon_lock");
    tap("skin_2");
    frames(30);
    ASSERT_EQ(topDialog(), "skinBuy");
    EXPECT_EQ(textOf("m_skinPrice"), "100");
}

TEST_F(SkinTest, BuyingWithExactlyThePriceLeavesNothingAndRecoloursTheScreenAtOnce) {
    // Exactly the price, the lowest purse that can buy: 100 - 100 leaves 0. The test with 99
    // covers the other side of the limit.
    giveDiamonds(100);
    open("Prefabs/skin");
    // Kept from before the purchase, to show that the background changes and later returns to the
    // very same colour.
    const engine::Color bright = background();
    tap("skin_2");
    frames(30);
    // The price, the ownership and the skin in use must be saved together, so that stopping midway
    // cannot leave the player charged without the skin.
    expectOneSavedState(store, [&] { tap("btn_buy"); });
    EXPECT_EQ(diamonds(), 0);
    EXPECT_EQ(skinData(), "0,0");
    EXPECT_EQ(current(), 2);
    EXPECT_FALSE(dialogs().IsShow());
    EXPECT_NE(background(), bright);
    EXPECT_EQ(status(1), "skin_state_owned");
    EXPECT_EQ(status(2), "skin_state_used");
    tap("skin_1");  // an owned skin is used at once, no dialog
    EXPECT_EQ(current(), 1);
    EXPECT_EQ(background(), bright);
    EXPECT_FALSE(dialogs().IsShow());
}

TEST_F(SkinTest, TooFewDiamondsSaysSoAndTheDialogStays) {
    giveDiamonds(99);
    open("Prefabs/skin");
    tap("skin_2");
    frames(30);
    tap("btn_buy");
    EXPECT_EQ(textOf("toast"), Language::GetInstance().GetText("TXT_NO_50001"));
    EXPECT_EQ(topDialog(), "skinBuy");
    EXPECT_EQ(diamonds(), 99);
    EXPECT_EQ(skinData(), "0,1");
}

TEST_F(SkinTest, VideoTrialMakesTheSkinCurrentAtOnceAndShowsItLikeAnOwnedOne) {
    open("Prefabs/skin");
    tap("skin_2");
    frames(30);
    tap("btn_video");
    frames(2);
    // The store keeps a trial (2) apart from an owned skin (0), although the page shows the same
    // icon for both.
    EXPECT_EQ(skinData(), "0,2");
    EXPECT_EQ(store.getString("LocalData_SkinFreeTime", ""), "2025-01-10,2025-01-10");
    EXPECT_EQ(current(), 2);
    EXPECT_FALSE(dialogs().IsShow());
    EXPECT_EQ(status(2), "skin_state_used");
}

// A skin on trial looked like an owned one, with no word of when it would go:
// its entry now says how long the trial has left, to the minute on its last day.
TEST_F(SkinTest, ASkinOnTrialShowsTheTimeItsTrialHasLeft) {
    open("Prefabs/skin");
    engine::Node* trial = find("skin_2")->find("txt_trial");
    ASSERT_NE(trial, nullptr);
    engine::Node& line = *trial;
    EXPECT_FALSE(line.activeSelf()) << "a locked skin has no trial";
    tap("skin_2");
    frames(30);
    tap("btn_video");  // the trial starts on 10 January at noon and ends as 14 January begins
    frames(2);
    struct Case {
        const char* now;
        std::vector<std::string> left;
        const char* key;
    };
    for (const Case& c : {Case{"2025-01-10 12:00:00", {"3", "12"}, "TXT_NO_74027"},
                          Case{"2025-01-12 23:00:30", {"1", "1"}, "TXT_NO_74027"},
                          Case{"2025-01-13 22:29:10", {"1", "31"}, "TXT_NO_74028"}}) {
        SCOPED_TRACE(c.now);
        clock.set(*engine::LocalTime::parse(c.now));
        seconds(1.1f);
        EXPECT_TRUE(line.activeInHierarchy());
        EXPECT_EQ(line.get<engine::Text>()->text(), Language::Fill(Language::GetInstance().GetText(c.key), c.left));
    }
    EXPECT_FALSE(find("skin_1")->find("txt_trial")->activeSelf()) << "an owned skin has no trial";
}

TEST_F(SkinTest, LateVideoAnswerDoesNotTurnABoughtSkinIntoATrial) {
    host.setVideoAnswer(engine::DesktopHost::VideoAnswer::Never);
    giveDiamonds(100);
    open("Prefabs/skin");
    tap("skin_2");
    frames(30);
    tap("btn_video");  // the video plays ...
    tap("btn_buy");    // ... while the skin is bought
    // The skin is owned by the time this answer arrives. Acting on it would turn "0,0" into "0,2",
    // and a paid skin would become a trial.
    AdsManager::instance->OnJavaBack();
    frames(1);
    EXPECT_EQ(skinData(), "0,0");
    EXPECT_EQ(diamonds(), 0);
    EXPECT_EQ(current(), 2);
}

}  // namespace
}  // namespace td::test

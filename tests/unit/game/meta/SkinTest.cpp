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

// The level-up dialog pays its level's diamonds once, however it closes; the
// badges light for what can be claimed and go out when it is claimed.
#include "Configs/Configs.h"
#include "GameManager/AchiveData.h"
#include "GameManager/LoginData.h"
#include "GameManager/TaskData.h"
#include "engine/scene/Text.h"
#include "shell/DotManager.h"
#include "shell/LevelUp.h"
#include "ui/DialogManager.h"
#include "ui/Utils.h"
#include "unit/game/core/CrashStates.h"
#include "unit/game/shell/MainFixture.h"

namespace td::test {
namespace {

class LevelUpTest : public MainFixture {
protected:
    LevelUpTest() { openMain(); }
    // Experience for exactly one level from level 1.
    void gainALevel() {
        GM::GetInstance().AddExp(Configs::TPlayers.find(1)->Exp + 1);
        frames(25);
    }
    int reward() { return Configs::TPlayers.find(GM::GetInstance().Lv())->Item; }
    // The process dies now: the store keeps what it holds, nothing closes.
    // The next start builds the main screen on that store.
    void restartAfterKill() {
        const nlohmann::json atKill = store.dump();
        scene.reset();
        engine::Node::sweepDestroyed();
        resetCore();
        restoreState(store, atKill);
        Configs::LoadConfig();
        scene = std::make_unique<engine::Scene>();
        openMain();
        frames(25);
    }
};

TEST_F(LevelUpTest, OkPaysTheNewLevelsRewardOnce) {
    gainALevel();
    ASSERT_NE(find("LevelUp"), nullptr);
    EXPECT_EQ(textOf("m_txt_lv_value"), "Level 2");
    EXPECT_EQ(textOf("m_txt_awards"), "+" + std::to_string(reward()));
    auto* dialog = find("LevelUp")->get<LevelUp>();
    dialog->OnClickOK();
    // No frame runs between the two clicks, so the second reaches a dialog that is already
    // closing; it must not pay again.
    dialog->OnClickOK();
    frames(2);
    EXPECT_EQ(find("LevelUp"), nullptr);
    EXPECT_EQ(GM::GetInstance().Diamond(), reward());
}

TEST_F(LevelUpTest, BackKeyClosesTheDialogAndStillPays) {
    gainALevel();
    Utils::AndroidBack(nullptr);
    frames(2);
    EXPECT_EQ(find("LevelUp"), nullptr);
    EXPECT_EQ(GM::GetInstance().Diamond(), reward());
}

// The level was stored when it was reached, its reward only when the dialog
// closed: a kill while the dialog was open lost the reward for good, and the
// restart showed no dialog.
TEST_F(LevelUpTest, RewardOfADialogOpenAtAKillIsOfferedAgainAndPaidOnceAfterTheRestart) {
    // The level and its waiting reward are one saved step.
    expectOneSavedState(store, [] { GM::GetInstance().AddExp(Configs::TPlayers.find(1)->Exp + 1); });
    frames(25);
    ASSERT_NE(find("LevelUp"), nullptr);
    const int paid = reward();
    restartAfterKill();
    ASSERT_NE(find("LevelUp"), nullptr) << "the dialog the player never answered shows again";
    EXPECT_EQ(textOf("m_txt_lv_value"), "Level 2");
    EXPECT_EQ(textOf("m_txt_awards"), "+" + std::to_string(paid));
    EXPECT_EQ(GM::GetInstance().Diamond(), 0);
    expectOneSavedState(store, [&] { find("LevelUp")->get<LevelUp>()->OnClickOK(); });
    EXPECT_EQ(GM::GetInstance().Diamond(), paid);
    restartAfterKill();
    EXPECT_EQ(find("LevelUp"), nullptr) << "a paid reward is not offered again";
    EXPECT_EQ(GM::GetInstance().Diamond(), paid);
}

// Two levels reached before the first OK: both dialogs paid the reward of
// the later level (levels 9 and 10 pay 20 and 30 diamonds: 60 instead of 50).
TEST_F(LevelUpTest, TwoLevelsReachedBeforeAnyOkPayEachItsOwnReward) {
    GM& gm = GM::GetInstance();
    gm.Lv(8);
    gm.AddExp(Configs::TPlayers.find(8)->Exp + 1);
    frames(25);
    gm.AddExp(Configs::TPlayers.find(9)->Exp + 1);
    frames(25);
    ASSERT_EQ(gm.Lv(), 10);
    std::vector<std::string> shown;
    while (engine::Node* top = DialogManager::GetInstance()->Top()) {
        ASSERT_NE(top->get<LevelUp>(), nullptr);
        shown.push_back(top->find("m_txt_lv_value")->get<engine::Text>()->text());
        top->get<LevelUp>()->OnClickOK();
        frames(2);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Level 10", "Level 9"}));
    EXPECT_EQ(gm.Diamond(), Configs::TPlayers.find(9)->Item + Configs::TPlayers.find(10)->Item);
    EXPECT_TRUE(gm.PendingLevelRewards().empty());
}

TEST_F(LevelUpTest, LevelWithoutARowShowsTheLevelAndPaysNothing) {
    GM::GetInstance().Lv(500);
    main->ShowLevelUp(500);
    frames(25);
    EXPECT_EQ(textOf("m_txt_lv_value"), "Level 500");
    EXPECT_EQ(textOf("m_txt_awards"), "+0");
    find("LevelUp")->get<LevelUp>()->OnClickOK();
    EXPECT_EQ(GM::GetInstance().Diamond(), 0);
}

class BadgeTest : public MainFixture {
protected:
    BadgeTest() { openMain(); }
    // A dot whose node is gone counts as unlit.
    bool lit(const engine::NodeHandle& dot) { return dot.get() && dot.get()->activeSelf(); }
    DotManager& dots() { return *DotManager::GetInstance(); }
};

TEST_F(BadgeTest, TaskBadgeLightsOnlyWhileATaskCanBeClaimed) {
    TaskData& tasks = TaskData::GetInstance();
    const TTask* task = Configs::TTasks.find(100105);
    ASSERT_NE(task, nullptr);
    EXPECT_FALSE(lit(dots().m_taskDot));
    tasks.Add(100105, task->Value, true);
    EXPECT_TRUE(lit(dots().m_taskDot));
    ASSERT_TRUE(tasks.Finish(100105));
    EXPECT_EQ(tasks.Get(100105).status, TaskData::TASK_STATUS_RECEIVED);
    EXPECT_FALSE(lit(dots().m_taskDot)) << "a claimed task does not light the badge";
}

// The count that makes a chain claimable lights the badge at once; two
// claimable chains keep it lit until both are claimed.
TEST_F(BadgeTest, AchievementBadgeLightsOnTheCountThatMakesAChainClaimable) {
    AchiveData& achive = AchiveData::GetInstance();
    for (int type : {2, 4}) {
        // Takes the step the chain stands at, so that adding exactly its Value makes that step
        // claimable.
        const TAchive* first = Configs::TAchives.find(achive.Get(type).key);
        ASSERT_NE(first, nullptr);
        achive.Add(type, first->Value, true);
    }
    EXPECT_TRUE(lit(dots().m_achievDot));
    achive.Finish(2);
    EXPECT_TRUE(lit(dots().m_achievDot));
    achive.Finish(4);
    EXPECT_FALSE(lit(dots().m_achievDot));
}

TEST_F(BadgeTest, SignInBadgeLightsForADayWaitingAndGoesOutWhenItIsClaimed) {
    LoginData& login = LoginData::GetInstance();
    // The second argument is the day's state: 1 waits to be claimed, 2 is claimed.
    login.SetSignInData(1, 1);
    EXPECT_TRUE(lit(dots().m_loginDot));
    login.SetSignInData(1, 2);
    EXPECT_FALSE(lit(dots().m_loginDot));
}

}  // namespace
}  // namespace td::test

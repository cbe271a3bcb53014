/*
 * Exercises the player's saved state in GM: levels, diamonds, scores, a saved game, the install
 * day and skins. Most tests prepare the store, call Init() or a single method, then compare the
 * value in memory, the stored text and the events raised. The fixture also sets up one achievement
 * chain, because gaining levels counts towards it.
 */
#include <string>
#include <vector>

#include "unit/game/core/CoreFixture.h"

namespace td::test {
namespace {

class GMTest : public CoreFixture {
protected:
    GMTest() {
        // Chain 1 counts levels; give it a far target so it only counts.
        achives({{10001, 1, 0, 1000, 5, "TXT_NO_30001", "TXT_NO_30101"}});
        AchiveData::Initialize();
        GlobalEventHandle::AddExpHandle.add([this](bool up) { expEvents.push_back(up); });
    }
    GM& gm() { return GM::GetInstance(); }
    std::vector<bool> expEvents;
};

TEST_F(GMTest, LevelRuleCarriesSurplusAndRaisesTwiceOnAGain) {
    struct Case {
        const char* name;
        int add;
        int lv, exp;
        bool gained;
        std::vector<bool> events;
    };
    // With requirements 10, 20 and 30 a level is gained only when experience exceeds the
    // requirement. So 60 leaves 60 - 10 - 20 = 30 at level 3, while 61 goes one further to level 4
    // with 1 left. Level 4 has no row and goes on using 30.
    const Case cases[] = {
        {"exactly the requirement gains nothing", 10, 1, 10, false, {false}},
        {"one point more gains one level", 11, 2, 1, true, {false, true}},
        {"several levels in one call", 60, 3, 30, true, {false, true}},
        {"beyond the table keeps the last requirement", 61, 4, 1, true, {false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a clean start: the store is emptied first, then both singletons are
        // dropped so that they read it again. The achievement table stays filled, since only the
        // data object is reset.
        store.eraseAll();
        AchiveData::ResetForTests();
        AchiveData::Initialize();
        levels({10, 20, 30});
        GM::ResetForTests();
        gm().Init();
        expEvents.clear();

        EXPECT_EQ(gm().AddExp(c.add), c.gained);
        EXPECT_EQ(gm().lv, c.lv);
        EXPECT_EQ(gm().exp, c.exp);
        EXPECT_EQ(expEvents, c.events);
        EXPECT_EQ(store.getInt("LocalData_Exp", -1), c.exp);
        // The level is written only when it changes; -1 shows that the key is still absent.
        EXPECT_EQ(store.getInt("LocalData_Lv", -1), c.gained ? c.lv : -1);
        // One count on the level chain per level gained, from its start of 1.
        EXPECT_EQ(AchiveData::GetInstance().Get(1).value, c.lv);
    }
}

TEST_F(GMTest, LevelStopsAtTheCapWithExperienceAtItsRequirement) {
    std::vector<int> exps(120, 100);
    // Index 119 is level 120, the cap, with a requirement that differs from the others so that the
    // clamp can be recognized.
    exps[119] = 500;
    levels(exps);
    store.setInt("LocalData_Lv", 120);
    gm().Init();
    // No level can be gained any more, so the result is false and the 1000 points are cut to 500.
    EXPECT_FALSE(gm().AddExp(1000));
    EXPECT_EQ(gm().lv, 120);
    EXPECT_EQ(gm().exp, 500);
    EXPECT_EQ(store.getInt("LocalData_Exp"), 500);
}

TEST_F(GMTest, OneLargeGainStopsAtTheCap) {
    std::vector<int> exps(120, 100);
    exps[119] = 500;
    levels(exps);
    store.setInt("LocalData_Lv", 119);
    gm().Init();
    // 100 points go to leaving level 119; the remaining 4900 are cut to the 500 of level 120.
    EXPECT_TRUE(gm().AddExp(5000));
    EXPECT_EQ(gm().lv, 120);
    EXPECT_EQ(gm().exp, 500);
    EXPECT_EQ(store.getInt("LocalData_Lv"), 120);
    EXPECT_EQ(expEvents, (std::vector<bool>{false, true}));
}

TEST_F(GMTest, DiamondsAreStoredAndAnnounced) {
    std::vector<std::pair<int, bool>> gained;
    std::vector<int> spent;
    // The listeners refer to locals of this test and stay in the hub until the fixture's
    // destructor resets it, so nothing may raise these events in between.
    GlobalEventHandle::GetDiamondHandle.add([&](int n, bool ani) { gained.emplace_back(n, ani); });
    GlobalEventHandle::ConsumeDiamondHandle.add([&](int n) { spent.push_back(n); });
    gm().Init();
    EXPECT_EQ(gm().AddDiamond(300, true), 300);
    // Having exactly the amount is enough.
    EXPECT_TRUE(gm().isFullGEM(300));
    EXPECT_FALSE(gm().isFullGEM(301));
    gm().ConsumeGEM(200);
    EXPECT_EQ(store.getInt("LocalData_Diamond"), 100);
    EXPECT_EQ(gained, (std::vector<std::pair<int, bool>>{{300, true}}));
    // The event carries the amount spent, not the 100 that remain.
    EXPECT_EQ(spent, (std::vector<int>{200}));
}

TEST_F(GMTest, BestScoreIsWrittenAndAnnouncedOnlyWhenBeaten) {
    std::vector<std::vector<std::string>> announced;
    GlobalEventHandle::OnRefreshMaxScoreHandle.add([&](const std::vector<std::string>& a) { announced.push_back(a); });
    store.setString("LocalData_Record_Score", "10,40,0");
    // Games are numbered from 1, so game 2 is the middle entry, and 50 beats its 40.
    gm().SaveScoreRecord(2, 50);
    EXPECT_EQ(str("LocalData_Record_Score"), "10,50,0");
    // A lower score changes nothing and raises no event, which is why only one announcement is
    // expected below.
    gm().SaveScoreRecord(2, 40);
    EXPECT_EQ(str("LocalData_Record_Score"), "10,50,0");
    EXPECT_EQ(announced, (std::vector<std::vector<std::string>>{{"10", "50", "0"}}));
    EXPECT_EQ(gm().GetScoreRecord(2), 50);
}

TEST_F(GMTest, ShortScoreListIsNotRewrittenForAGameBeyondIt) {
    store.setString("LocalData_OldScore", "5,7");
    // The list has two entries, so game 3 has no slot: the save is dropped and the list is not
    // extended.
    gm().SaveScore(3, 9);
    EXPECT_EQ(str("LocalData_OldScore"), "5,7");
    EXPECT_EQ(gm().GetScore(3), 0);
    gm().SaveScore(2, 9);
    EXPECT_EQ(str("LocalData_OldScore"), "5,9");
    EXPECT_EQ(gm().GetScore(0), 0);  // no slot 0
}

TEST_F(GMTest, SaveGameKeepsWhatItIsNotGiven) {
    store.setString("LocalData_OldGame", "board");
    store.setFloat("LocalData_OldPosX", 3.0f);
    // KEEP_POS leaves the stored x of 3 alone while y is replaced, so either coordinate can be
    // saved without knowing the other.
    gm().SaveGame("", "1,2,3", GM::KEEP_POS, 12.5f);
    EXPECT_EQ(gm().GetSavedGameMap(), "board");
    EXPECT_EQ(gm().GetSavedLife(), "1,2,3");
    EXPECT_EQ(gm().GetSavedPos(), (std::pair<float, float>{3.0f, 12.5f}));
}

TEST_F(GMTest, ChapterProgressStartsAbsentAndNeverGoesDown) {
    EXPECT_EQ(gm().GetG003ScoreRecord(1), -1);
    // A result of 0 is a real record and differs from the -1 of a chapter without one, so it has
    // to be written.
    gm().SaveG003ScoreRecord(1, 0);
    EXPECT_EQ(str("LocalData_G003_Record_Score_1"), "0");
    gm().SaveG003ScoreRecord(1, 4);
    // 2 is below the stored 4 and is ignored.
    gm().SaveG003ScoreRecord(1, 2);
    EXPECT_EQ(gm().GetG003ScoreRecord(1), 4);
}

TEST_F(GMTest, FinishedGamesCountToTen) {
    std::vector<bool> firstFinish;
    for (int i = 0; i < 12; ++i) {
        // Asked before each count: the answer is true at counts 0 and 1 and false from 2 on.
        firstFinish.push_back(gm().IsFirstFinishGame());
        gm().SetFirstFinishGame();
    }
    EXPECT_EQ(firstFinish, (std::vector<bool>{true, true, false, false, false, false, false, false, false, false,
                                               false, false}));
    // Twelve finishes were reported, but the counter stops at 10.
    EXPECT_EQ(store.getInt("LocalData_IsFirstFinish"), 10);
}

TEST_F(GMTest, InstallDayIsRecordedOnceAndMakesANewUserThatDayOnly) {
    gm().Init();
    EXPECT_EQ(str("LocalData_InitTime"), "2024-03-05");
    EXPECT_TRUE(gm().IsNewUser());
    // Only 14 hours have passed, but the calendar day differs, and that ends the new-user state.
    clock.set(at("2024-03-06 00:00:01"));
    gm().Init();
    EXPECT_EQ(str("LocalData_InitTime"), "2024-03-05");
    EXPECT_FALSE(gm().IsNewUser());
}

TEST_F(GMTest, SkinTrialEndsAtTheFirstDayChangeFourDaysAfterItsStart) {
    int skinEvents = 0;
    GlobalEventHandle::DoTransiformSkin.add([&] { ++skinEvents; });
    clock.set(at("2024-03-01 18:30:00"));
    gm().SetSkinData(2, 2);
    gm().SetSkinFreeTime(2, clock.now());
    gm().SetLocalSkinID(2);
    EXPECT_EQ(str("LocalData_SkinFreeTime"), "2024-03-01,2024-03-01");  // "-1" entries become today

    // Three days after the start the trial still runs: the skin keeps state 2 and stays selected.
    clock.set(at("2024-03-04 00:00:00"));
    gm().ResetSkinFreeTime();
    EXPECT_EQ(gm().GetSkinData(), (std::vector<int>{0, 2}));
    EXPECT_EQ(gm().m_skinID, 2);

    // The fourth day ends it, although fewer than four times 24 hours have passed since 18:30:
    // dates count, not hours. Skin 2 falls back to state 1, and the selection returns to skin 1.
    clock.set(at("2024-03-05 00:00:00"));
    gm().ResetSkinFreeTime();
    EXPECT_EQ(gm().GetSkinData(), (std::vector<int>{0, 1}));
    EXPECT_EQ(gm().m_skinID, 1);
    EXPECT_EQ(store.getInt("LocalData_SkinID"), 1);
    EXPECT_EQ(skinEvents, 2);
}

// Damaged stored values read as absent: no crash, no write to other keys, and
// the next write of the key replaces the damage.
TEST_F(GMTest, DamagedValuesReadAsAbsent) {
    store.setString("LocalData_InitTime", "yesterday");
    // One entry is too few for the two skins, so the list reads as its default of 0 and 1.
    store.setString("LocalData_SkinData", "0");
    store.setString("LocalData_SkinFreeTime", "soon");
    store.setString("LocalData_Record_Score", "a,b,c");
    store.setString("LocalData_G003_Record_Score_2", "x");

    gm().Init();
    EXPECT_EQ(str("LocalData_InitTime"), "2024-03-05");
    EXPECT_EQ(gm().GetSkinData(), (std::vector<int>{0, 1}));
    // An unreadable start time reads as the present moment.
    EXPECT_EQ(gm().GetSkinFreeTime(2), clock.now());
    EXPECT_EQ(gm().GetScoreRecord(1), 0);
    EXPECT_EQ(gm().GetG003ScoreRecord(2), -1);

    // The write begins from the defaults 0 and 1 and stores the full list, so the damaged text is
    // gone.
    gm().SetSkinData(2, 0);
    EXPECT_EQ(str("LocalData_SkinData"), "0,0");
    gm().SaveScoreRecord(1, 5);
    EXPECT_EQ(str("LocalData_Record_Score"), "5,0,0");
    // The damaged record counts as -1, so even 0 is an improvement and gets stored.
    gm().SaveG003ScoreRecord(2, 0);
    EXPECT_EQ(gm().GetG003ScoreRecord(2), 0);
    EXPECT_EQ(str("LocalData_SkinFreeTime"), "soon");  // reading does not write
}

}  // namespace
}  // namespace td::test

/*
 * Checks how AchiveData carries each achievement chain from progress to claim, on a five-row table
 * that holds two chains. A chain has one record, written as type, counter, current achievement id
 * and status: -1 in progress, -2 claimable, -3 claimed with no successor. Add moves the counter
 * and can make the achievement claimable; Finish claims it and steps to the next id. The
 * constructor sets up table and listener before Initialize, so each test begins with freshly
 * started chains.
 */
#include <vector>

#include "unit/game/core/CoreFixture.h"

namespace td::test {
namespace {

class AchiveDataTest : public CoreFixture {
protected:
    AchiveDataTest() {
        // Chain 2 is listed first and chain 1 starts at its second row in table order.
        achives({
            {20001, 2, 20002, 10, 5, "TXT_NO_30002", "TXT_NO_30102"},
            {20002, 2, 20003, 20, 10, "TXT_NO_30002", "TXT_NO_30102"},
            {20003, 2, 0, 50, 20, "TXT_NO_30002", "TXT_NO_30102"},
            {10002, 1, 10003, 3, 5, "TXT_NO_30001", "TXT_NO_30101"},
            {10003, 1, 0, 5, 10, "TXT_NO_30001", "TXT_NO_30101"},
        });
        GlobalEventHandle::OnRefreshAchiveHandle.add([this](int type) { refreshed.push_back(type); });
        AchiveData::Initialize();
    }
    AchiveData& data() { return AchiveData::GetInstance(); }
    std::vector<int> refreshed;
};

// Chain 1 starts with a counter of 1 and chain 2 with 0; a type without table rows gets no record.
TEST_F(AchiveDataTest, FirstStartStoresEachChainAtItsFirstAchievement) {
    EXPECT_EQ(str("LocalData_Achive_1"), "1,1,10002,-1");
    EXPECT_EQ(str("LocalData_Achive_2"), "2,0,20001,-1");
    EXPECT_FALSE(store.hasKey("LocalData_Achive_3"));
}

TEST_F(AchiveDataTest, ClaimMovesTheChainOnAndKeepsTheCounter) {
    int badgeChecks = 0;
    GlobalEventHandle::DoCheckAchiveBadge.add([&] { ++badgeChecks; });
    data().Add(2, 25, false);  // meets 20001 and already 20002
    EXPECT_EQ(refreshed, (std::vector<int>{2, 2}));
    // The id stays at 20001 although 25 also meets 20002's 20: only Finish moves a chain on, one
    // achievement per claim.
    EXPECT_EQ(data().Get(2), (LocalData{2, 25, 20001, -2}));

    EXPECT_TRUE(data().Finish(2));  // successor already met: claimable again at once
    EXPECT_EQ(data().Get(2), (LocalData{2, 25, 20002, -2}));
    EXPECT_TRUE(data().Finish(2));  // successor not met: in progress
    EXPECT_EQ(data().Get(2), (LocalData{2, 25, 20003, -1}));
    EXPECT_FALSE(data().Finish(2));
    EXPECT_EQ(str("LocalData_Achive_2"), "2,25,20003,-1");
    EXPECT_EQ(badgeChecks, 3);
}

TEST_F(AchiveDataTest, ClaimingTheLastOfAChainLeavesItClaimed) {
    data().Add(1, 10, false);
    data().Finish(1);
    EXPECT_TRUE(data().Finish(1));
    // The counter went from 1 to 10, not 11: with false the number passed becomes the counter,
    // with true it is added.
    EXPECT_EQ(data().Get(1), (LocalData{1, 10, 10003, -3}));
    data().Add(1, 1, true);  // counting goes on; the status stays
    EXPECT_EQ(data().Get(1), (LocalData{1, 11, 10003, -3}));
    EXPECT_FALSE(data().Finish(1));
}

TEST_F(AchiveDataTest, FinishedChainContinuesWhenTheTableGainsATier) {
    store.setString("LocalData_Achive_1", "1,9,10003,-3");
    achives({{10003, 1, 10004, 5, 10, "TXT_NO_30001", "TXT_NO_30101"},
             {10004, 1, 0, 8, 10, "TXT_NO_30001", "TXT_NO_30101"}});
    AchiveData::ResetForTests();
    AchiveData::Initialize();
    // The stored counter of 9 already meets the new tier's 8, so the chain goes from claimed
    // straight to claimable.
    EXPECT_EQ(data().Get(1), (LocalData{1, 9, 10004, -2}));
    EXPECT_EQ(str("LocalData_Achive_1"), "1,9,10004,-2");
}

TEST_F(AchiveDataTest, DamagedRecordStartsTheChainAgain) {
    store.setString("LocalData_Achive_2", "2,x,20002,-1");
    AchiveData::ResetForTests();
    AchiveData::Initialize();
    EXPECT_EQ(data().Get(2), (LocalData{2, 0, 20001, -1}));
    // The other chain is untouched by the damage, and its counter is still 1 after the second
    // Initialize.
    EXPECT_EQ(data().Get(1).value, 1);
}

}  // namespace
}  // namespace td::test

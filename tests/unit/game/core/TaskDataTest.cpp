#include <string>
#include <vector>

#include "unit/game/core/CoreFixture.h"

namespace td::test {
namespace {

class TaskDataTest : public CoreFixture {
protected:
    TaskDataTest() {
        // Out of id order on purpose: loading sorts by id.
        tasks({{100102, 3, 20, "TXT_NO_40002"}, {100101, 3, 10, "TXT_NO_40001"}, {100103, 8, 30, "TXT_NO_40003"}});
        GlobalEventHandle::OnRefreshTaskHandle.add([this](int id) { refreshed.push_back(id); });
        TaskData::Initialize();
    }
    TaskData& data() { return TaskData::GetInstance(); }
    std::vector<int> refreshed;
};

TEST_F(TaskDataTest, FirstStartStoresEveryTaskInProgress) {
    EXPECT_EQ(str("LocalData_Task_100101"), "-1,0,100101,-1");
    EXPECT_EQ(str("LocalData_Task_100102"), "-1,0,100102,-1");
    EXPECT_EQ(str("LocalData_Task_100103"), "-1,0,100103,-1");
    std::vector<std::string> keys;
    for (const auto& [k, rec] : data().tasks) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"100101", "100102", "100103"}));
}

TEST_F(TaskDataTest, CountsReachTheTargetOnTheThirdAndRaiseTwiceEach) {
    int badgeChecks = 0;
    GlobalEventHandle::DoCheckTaskBadge.add([&] { ++badgeChecks; });
    std::vector<int> statuses;
    for (int i = 0; i < 3; ++i) {
        data().Add(100101, 1, true);
        statuses.push_back(data().Get(100101).status);
    }
    EXPECT_EQ(statuses, (std::vector<int>{-1, -1, -2}));
    EXPECT_EQ(refreshed, (std::vector<int>(6, 100101)));
    EXPECT_EQ(badgeChecks, 3);
    EXPECT_EQ(str("LocalData_Task_100101"), "-1,3,100101,-2");

    // Past the target the counter goes on, the status stays, one raise per count.
    refreshed.clear();
    data().Add(100101, 1, true);
    EXPECT_EQ(data().Get(100101), (LocalData{-1, 4, 100101, -2}));
    EXPECT_EQ(refreshed.size(), 1u);
}

TEST_F(TaskDataTest, SetFeedReplacesTheCounter) {
    data().Add(100103, 9, false);
    EXPECT_EQ(data().Get(100103).status, -2);
    data().Add(100103, 7, false);
    EXPECT_EQ(data().Get(100103), (LocalData{-1, 7, 100103, -2}));  // a status never goes back
}

TEST_F(TaskDataTest, ClaimOnlyAClaimableTask) {
    EXPECT_FALSE(data().Finish(100102));
    EXPECT_EQ(str("LocalData_Task_100102"), "-1,0,100102,-1");
    data().Add(100102, 3, false);
    EXPECT_TRUE(data().Finish(100102));
    EXPECT_EQ(str("LocalData_Task_100102"), "-1,3,100102,-3");
    EXPECT_FALSE(data().Finish(100102));
    EXPECT_FALSE(data().Finish(999999));
}

TEST_F(TaskDataTest, UnknownTaskIsIgnored) {
    data().Add(999999, 1, true);
    EXPECT_TRUE(refreshed.empty());
    EXPECT_FALSE(store.hasKey("LocalData_Task_999999"));
}

TEST_F(TaskDataTest, DayResetLosesCountersAndUnclaimedRewards) {
    data().Add(100101, 3, false);  // claimable, not claimed
    data().Add(100102, 3, false);
    data().Finish(100102);
    data().Reset();
    EXPECT_EQ(data().Get(100101), (LocalData{-1, 0, 100101, -1}));
    EXPECT_EQ(str("LocalData_Task_100102"), "-1,0,100102,-1");
}

TEST_F(TaskDataTest, StoredProgressSurvivesARestartAndDamagedRecordsStartAgain) {
    data().Add(100101, 2, false);
    store.setString("LocalData_Task_100102", "-1,2");
    TaskData::ResetForTests();
    TaskData::Initialize();
    EXPECT_EQ(data().Get(100101).value, 2);
    EXPECT_EQ(data().Get(100102), (LocalData{-1, 0, 100102, -1}));
    EXPECT_EQ(str("LocalData_Task_100102"), "-1,0,100102,-1");
}

// A stored counter at the top of the int range (a damaged or very old store)
// stays there instead of wrapping into a negative count.
TEST_F(TaskDataTest, CounterStopsAtTheIntRange) {
    store.setString("LocalData_Task_100101", "-1,2147483647,100101,-1");
    TaskData::ResetForTests();
    TaskData::Initialize();
    data().Add(100101, 5, true);
    EXPECT_EQ(data().Get(100101), (LocalData{-1, 2147483647, 100101, -2}));
}

// A listener that restarts the tasks while a count is being raised must not
// leave the count working on a record that no longer exists.
TEST_F(TaskDataTest, ResetFromARefreshListenerIsSafe) {
    bool once = true;
    GlobalEventHandle::OnRefreshTaskHandle.add([&](int) {
        if (std::exchange(once, false)) data().Reset();
    });
    data().Add(100101, 3, false);
    EXPECT_EQ(data().Get(100101), (LocalData{-1, 0, 100101, -1}));
}

}  // namespace
}  // namespace td::test

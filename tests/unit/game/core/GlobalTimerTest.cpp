#include <string>
#include <vector>

#include "unit/game/core/CoreFixture.h"
#include "unit/game/core/CrashStates.h"

namespace td::test {
namespace {

class GlobalTimerTest : public CoreFixture {
protected:
    GlobalTimerTest() {
        // The task table has to be filled before TaskData::Initialize, which creates the task
        // records from it. Task 100101 has the target 3.
        tasks({{100101, 3, 10, "TXT_NO_40001"}});
        TaskData::Initialize();
    }
    GlobalTimer& timer() { return GlobalTimer::GetInstance(); }
    // One frame of 1/60 s with the clock moved on by the same.
    void frame() {
        clock.advance(1.0 / 60);
        timer().Update(1.0f / 60);
    }
    // Moves the clock to `when` and runs one frame; true when it changed the day.
    bool frameAt(const char* when) {
        // The clock jumps to the given time while the timer is still told that 1/60 s passed, so a
        // day change has to come from the clock. Without an earlier countChanges the count stays 0
        // and the result is false.
        clock.set(at(when));
        int before = changes;
        timer().Update(1.0f / 60);
        return changes > before;
    }
    void countChanges() {
        timer().RefreshHandle.add([this] { ++changes; });
    }
    int changes = 0;
};

TEST_F(GlobalTimerTest, StartOnALaterDayChangesTheDayOnTheFirstFrame) {
    store.setString("LocalData_Timer", "2024-03-03");
    TaskData::GetInstance().Add(100101, 2, false);
    GlobalTimer::Initialize();
    countChanges();
    frame();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(str("LocalData_Timer"), "2024-03-05");
    EXPECT_EQ(TaskData::GetInstance().Get(100101).value, 0);
}

// After a day change at start-up the next one came 24 hours after it, not at
// midnight: a game started at 10:00 kept yesterday's tasks and sign-in day
// until 10:00 the next morning.
TEST_F(GlobalTimerTest, DayChangedAtStartUpChangesAgainAtTheNextMidnightOnly) {
    store.setString("LocalData_Timer", "2024-03-03");
    clock.set(at("2024-03-05 10:00:00"));
    GlobalTimer::Initialize();
    countChanges();
    frame();
    ASSERT_EQ(changes, 1);
    EXPECT_FALSE(frameAt("2024-03-05 23:59:59"));
    EXPECT_TRUE(frameAt("2024-03-06 00:00:00"));
    EXPECT_EQ(str("LocalData_Timer"), "2024-03-06");
    // Once that day, even when the clock is set back over midnight and passes it again.
    EXPECT_FALSE(frameAt("2024-03-06 10:00:01"));
    EXPECT_FALSE(frameAt("2024-03-05 23:58:00"));
    EXPECT_FALSE(frameAt("2024-03-06 00:00:30"));
    EXPECT_FALSE(frameAt("2024-03-06 23:59:59"));
    EXPECT_TRUE(frameAt("2024-03-07 00:00:00"));
}

// The start stored today's date before the first frame ran the day change: a
// crash in between lost that day's task reset for good.
TEST_F(GlobalTimerTest, KillBeforeTheFirstFrameKeepsTheDayChange) {
    store.setString("LocalData_Timer", "2024-03-03");
    TaskData::GetInstance().Add(100101, 2, false);
    GlobalTimer::Initialize();
    GlobalTimer::ResetForTests();  // the process dies; the next start
    GlobalTimer::Initialize();
    countChanges();
    frame();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(TaskData::GetInstance().Get(100101).value, 0);
}

// A crash inside the day change kept the new date without the resets.
TEST_F(GlobalTimerTest, KillInsideTheDayChangeKeepsAllOrNone) {
    store.setString("LocalData_Timer", "2024-03-03");
    store.setInt("LocalData_FirstShare", 1);
    TaskData::GetInstance().Add(100101, 2, false);
    GM::GetInstance().Init();
    GlobalTimer::Initialize();
    expectOneSavedState(store, [&] { frame(); });
    // The default -1 tells a missing key from a stored 0.
    EXPECT_EQ(store.getInt("LocalData_FirstShare", -1), 0);
}

TEST_F(GlobalTimerTest, OpenAcrossMidnightChangesAtMidnightThenEvery24Hours) {
    store.setString("LocalData_Timer", "2024-03-05");
    GlobalTimer::Initialize();
    countChanges();
    EXPECT_FALSE(frameAt("2024-03-05 10:00:00"));
    EXPECT_FALSE(frameAt("2024-03-05 23:59:59"));
    EXPECT_TRUE(frameAt("2024-03-06 00:00:00"));
    EXPECT_EQ(str("LocalData_Timer"), "2024-03-06");
    EXPECT_FALSE(frameAt("2024-03-06 23:59:59"));
    EXPECT_TRUE(frameAt("2024-03-07 00:00:00"));
}

// The first start set no day change until the same time the next day.
TEST_F(GlobalTimerTest, FirstStartEverChangesTheDayAtMidnight) {
    clock.set(at("2024-03-05 15:00:00"));
    GlobalTimer::Initialize();
    countChanges();
    EXPECT_FALSE(frameAt("2024-03-05 23:59:59"));
    EXPECT_TRUE(frameAt("2024-03-06 00:00:00"));
}

TEST_F(GlobalTimerTest, ClockSetBackADayChangesTheDay) {
    store.setString("LocalData_Timer", "2024-03-05");
    GlobalTimer::Initialize();
    countChanges();
    // This time lies before the coming midnight, so the step back to an earlier date is what
    // triggers the change.
    EXPECT_TRUE(frameAt("2024-03-03 23:00:00"));
}

TEST_F(GlobalTimerTest, DayChangeRunsItsStepsInOrder) {
    std::vector<std::string> steps;
    store.setString("LocalData_Timer", "2024-03-04");
    store.setInt("LocalData_FirstShare", 1);
    GM::GetInstance().Init();
    GM::GetInstance().SetSkinData(2, 2);
    GM::GetInstance().SetSkinFreeTime(2, at("2024-02-20 12:00:00"));
    TaskData::GetInstance().Add(100101, 3, false);
    GlobalTimer::Initialize();

    timer().RefreshHandle.add([&] {
        steps.push_back("refresh: task counter " + std::to_string(TaskData::GetInstance().Get(100101).value) +
                        ", sign-in day " + std::to_string(store.getInt("LocalData_SerialLogin")));
    });
    GlobalEventHandle::DoCheckBadges.add([&] {
        steps.push_back("badges: sign-in day " + std::to_string(store.getInt("LocalData_SerialLogin")) +
                        ", skin " + str("LocalData_SkinData") + ", share " +
                        std::to_string(store.getInt("LocalData_FirstShare")));
    });
    GlobalEventHandle::DoShowLoginRewards.add([&] { steps.push_back("sign-in window: skin " + str("LocalData_SkinData")); });
    frame();
    EXPECT_EQ(steps, (std::vector<std::string>{"refresh: task counter 0, sign-in day 0",
                                                "badges: sign-in day 1, skin 0,2, share 1",
                                                "sign-in window: skin 0,2"}));
    EXPECT_EQ(str("LocalData_SkinData"), "0,1");
    EXPECT_EQ(store.getInt("LocalData_FirstShare", -1), 0);
}

TEST_F(GlobalTimerTest, PlayTimeIsCountedAndLoggedOnlyWhenThereIsSome) {
    std::vector<std::string> lines;
    int sink = engine::Log::addSink([&](std::string_view l) { lines.emplace_back(l); });
    GlobalTimer::Initialize();
    timer().TrackTotalTime();
    EXPECT_TRUE(lines.empty());

    frame();
    GM::GetInstance().m_gameId = 2;
    frame();
    // The first frame counts towards the total alone, the second, with a game id set, towards
    // both: 1/60 s gives 0.016 and 2/60 s gives 0.033.
    timer().TrackMiniTime();
    timer().TrackTotalTime();
    // The sink writes to a local vector, so it is removed before an assertion can leave the test
    // early.
    engine::Log::removeSink(sink);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("Mini Time:0.016", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("Total Time:0.033", 0), 0u) << lines[1];
    EXPECT_EQ(timer().m_gameTotalTime, 0);
}

}  // namespace
}  // namespace td::test

/*
 * Runs the whole boot sequence against the shipped tables and checks which keys it leaves in the
 * store. Several starts on different days are played within one test: each one drops the
 * singletons, sets the clock and boots, while the store carries over as it would on a device.
 */
#include <set>
#include <string>

#include "GameManager/BootSequence.h"
#include "engine/res/Resources.h"
#include "unit/game/core/CoreFixture.h"

namespace td::test {
namespace {

class BootSequenceTest : public CoreFixture {
protected:
    BootSequenceTest() { engine::Resources::setRoot(TD_ASSET_DIR); }
    // A start of the application at `when`, up to its first frame.
    void start(const char* when) {
        // This clears tables and singletons but not the store, which is what makes the next Run()
        // a later start and not a first one.
        resetCore();
        clock.set(at(when));
        BootSequence::Run(nullptr);
        GlobalTimer::GetInstance().Update(1.0f / 60);
    }
    std::set<std::string> keys() const {
        std::set<std::string> out;
        // The dump needs a name: items() refers to the object it is called on, and a temporary
        // would be gone before the loop body runs.
        const nlohmann::json all = store.dump();
        for (const auto& [k, v] : all.items()) out.insert(k);
        return out;
    }
};

TEST_F(BootSequenceTest, FirstStartWritesOnlyInstallDateTimerAndProgressRecords) {
    start("2024-03-07 15:00:00");
    // The sets must be equal, so an extra key fails too; sign-in keys, for example, are not
    // written on the first day.
    EXPECT_EQ(keys(), (std::set<std::string>{"LocalData_InitTime", "LocalData_Timer", "LocalData_Task_100101",
                                             "LocalData_Task_100102", "LocalData_Task_100103", "LocalData_Task_100104",
                                             "LocalData_Task_100105", "LocalData_Achive_1", "LocalData_Achive_2",
                                             "LocalData_Achive_3", "LocalData_Achive_4", "LocalData_Achive_5",
                                             "LocalData_Achive_6"}));
    EXPECT_EQ(str("LocalData_InitTime"), "2024-03-07");
    EXPECT_EQ(str("LocalData_Timer"), "2024-03-07");
    EXPECT_EQ(str("LocalData_Task_100103"), "-1,0,100103,-1");
    EXPECT_EQ(str("LocalData_Achive_1"), "1,1,10001,-1");
    EXPECT_EQ(str("LocalData_Achive_6"), "6,0,60001,-1");
}

TEST_F(BootSequenceTest, LaterStartsRunTheSignInSeriesAndTheDayChange) {
    start("2024-03-07 15:00:00");
    // Gives the task some progress, so that the return to 0 on the next day can be seen.
    TaskData::GetInstance().Add(100101, 5, false);

    start("2024-03-08 09:00:00");  // next day: day 1 waits to be claimed, tasks start again
    EXPECT_EQ(store.getInt("LocalData_SerialLogin"), 1);
    EXPECT_EQ(str("LocalData_SignData"), "1,0,0,0,0,0,0");
    EXPECT_EQ(str("LocalData_Task_100101"), "-1,0,100101,-1");
    EXPECT_EQ(str("LocalData_Timer"), "2024-03-08");
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(store.getInt("LocalData_FirstShare", -1), 0);
    // Changes day 1 from 1 to 2; finding 1 there again after the gap proves that the series was
    // restarted.
    LoginData::GetInstance().SetSignInData(1, 2);

    start("2024-03-11 09:00:00");  // days missed: the series starts again
    EXPECT_EQ(store.getInt("LocalData_SerialLogin"), 1);
    EXPECT_EQ(str("LocalData_SignData"), "1,0,0,0,0,0,0");
    EXPECT_EQ(str("LocalData_LastLogin"), "2024-03-11");
    EXPECT_EQ(str("LocalData_InitTime"), "2024-03-07");
}

}  // namespace
}  // namespace td::test

#include <optional>

#include "unit/game/core/CoreFixture.h"
#include "unit/game/core/CrashStates.h"

namespace td::test {
namespace {

class LoginDataTest : public CoreFixture {
protected:
    LoginData& data() { return LoginData::GetInstance(); }
};

struct DailyStepCase {
    const char* name;
    int serial;
    std::optional<const char*> signData, lastLogin;
    const char* now;
    int wantSerial;
    const char* wantSign;
    const char* wantLast;
};
const DailyStepCase kDailySteps[] = {
    {"first step ever", 0, std::nullopt, std::nullopt, "2024-03-05 10:00:00", 1, "1,0,0,0,0,0,0", "2024-03-05"},
    {"next day after a claim", 3, "2,2,2,0,0,0,0", "2024-03-04", "2024-03-05 00:00:01", 4, "2,2,2,1,0,0,0",
     "2024-03-05"},
    {"a step at 23:59 and a start at 00:01", 1, "2,0,0,0,0,0,0", "2024-03-04", "2024-03-05 00:01:00", 2,
     "2,1,0,0,0,0,0", "2024-03-05"},
    {"unclaimed day holds the series", 3, "2,2,1,0,0,0,0", "2024-03-04", "2024-03-05 09:00:00", 3,
     "2,2,1,0,0,0,0", "2024-03-04"},
    {"unclaimed and one more day restarts", 3, "2,2,1,0,0,0,0", "2024-03-04", "2024-03-06 09:00:00", 1,
     "1,0,0,0,0,0,0", "2024-03-06"},
    {"after day 7 a new series", 7, "2,2,2,2,2,2,2", "2024-03-04", "2024-03-05 09:00:00", 1, "1,0,0,0,0,0,0",
     "2024-03-05"},
    {"missed days restart", 4, "2,2,2,2,0,0,0", "2024-03-10", "2024-03-13 09:00:00", 1, "1,0,0,0,0,0,0",
     "2024-03-13"},
    {"clock set back two days restarts", 2, "2,2,0,0,0,0,0", "2024-03-05", "2024-03-03 09:00:00", 1,
     "1,0,0,0,0,0,0", "2024-03-03"},
    {"already stepped today", 2, "2,1,0,0,0,0,0", "2024-03-05", "2024-03-05 22:00:00", 2, "2,1,0,0,0,0,0",
     "2024-03-05"},
    {"one-digit month and day read back", 1, "2,0,0,0,0,0,0", "2024-3-4", "2024-03-05 09:00:00", 2,
     "2,1,0,0,0,0,0", "2024-03-05"},
    // Damaged values: a date that is not three integers breaks the series
    // (otherwise it would read as today for ever); a short state list reads as all 0.
    {"damaged last step date", 3, "2,2,2,0,0,0,0", "03/04/2024", "2024-03-05 09:00:00", 1, "1,0,0,0,0,0,0",
     "2024-03-05"},
    {"damaged state list", 2, "2,1", "2024-03-04", "2024-03-05 09:00:00", 3, "0,0,1,0,0,0,0", "2024-03-05"},
    {"damaged series day", -4, "0,0,0,0,0,0,0", "2024-03-04", "2024-03-05 09:00:00", 1, "1,0,0,0,0,0,0",
     "2024-03-05"},
    // A step torn by a crash in an older version left the day without its
    // date; read as "today" it would never offer a day again.
    {"series day with no date", 1, std::nullopt, std::nullopt, "2024-03-09 09:00:00", 1, "1,0,0,0,0,0,0",
     "2024-03-09"},
};

void arrange(engine::MemoryStore& store, engine::Clock& clock, const DailyStepCase& c) {
    store.eraseAll();
    if (c.serial) store.setInt("LocalData_SerialLogin", c.serial);
    if (c.signData) store.setString("LocalData_SignData", *c.signData);
    if (c.lastLogin) store.setString("LocalData_LastLogin", *c.lastLogin);
    clock.set(at(c.now));
}

TEST_F(LoginDataTest, DailyStep) {
    for (const DailyStepCase& c : kDailySteps) {
        SCOPED_TRACE(c.name);
        arrange(store, clock, c);
        data().RunSerialDay();
        EXPECT_EQ(store.getInt("LocalData_SerialLogin"), c.wantSerial);
        EXPECT_EQ(str("LocalData_SignData"), c.wantSign);
        EXPECT_EQ(str("LocalData_LastLogin"), c.wantLast);
    }
}

// A crash after the first write of the very first step left day 1 without a
// date, and one between the date and the states skipped that day's reward.
TEST_F(LoginDataTest, KillInsideTheSignInStepKeepsAllOrNone) {
    for (const DailyStepCase& c : kDailySteps) {
        SCOPED_TRACE(c.name);
        arrange(store, clock, c);
        expectOneSavedState(store, [&] { data().RunSerialDay(); });
    }
}

TEST_F(LoginDataTest, SignInDataOfDaysOutsideTheWeekIsIgnored) {
    EXPECT_EQ(data().GetSignInData(), (std::array<int, 7>{}));
    data().SetSignInData(8, 2);
    data().SetSignInData(0, 2);
    EXPECT_FALSE(store.hasKey("LocalData_SignData"));
    data().SetSignInData(7, 2);
    EXPECT_EQ(str("LocalData_SignData"), "0,0,0,0,0,0,2");
}

TEST_F(LoginDataTest, InstallDayTakesNoStep) {
    GM::GetInstance().Init();
    LoginData::Initialize();
    EXPECT_FALSE(store.hasKey("LocalData_SerialLogin"));
    clock.set(at("2024-03-06 08:00:00"));
    LoginData::Initialize();
    EXPECT_EQ(store.getInt("LocalData_SerialLogin"), 1);
}

}  // namespace
}  // namespace td::test

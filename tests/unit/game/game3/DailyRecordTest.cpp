// The daily puzzle's record: what a solve pays, the streak, and that no date
// pays twice, whatever the clock does.
#include <string>

#include "games/game3/DailyRecord.h"
#include "engine/core/LocalTime.h"
#include "unit/game/core/CoreFixture.h"

namespace td::test {
namespace {

// The parse result is dereferenced unchecked, so pass real dates only. A day number lets a test
// write d + 1 for the next calendar day.
DailyRecord::Day day(const char* date) { return engine::LocalTime::parse(date)->dayNumber(); }

class DailyRecordTest : public CoreFixture {};

TEST_F(DailyRecordTest, TodayPaysOnceAndTheStreakRaisesThePayUpToFifty) {
    DailyRecord r = DailyRecord::Load();
    const DailyRecord::Day first = day("2027-03-01");
    EXPECT_EQ(r.Streak(first), 0);
    EXPECT_EQ(r.TodaysReward(first), 25);
    int paid[8];
    // The solved date and today move on together, so each solve falls on its own day. Pay starts
    // at 25 and grows by 5 a day up to 50: the eighth day would give 25 + 7 * 5 = 60 without the
    // cap.
    for (int i = 0; i < 8; ++i) paid[i] = r.RecordSolve(first + i, first + i);
    EXPECT_EQ(paid[0], 25);
    EXPECT_EQ(paid[1], 30);
    EXPECT_EQ(paid[4], 45);
    EXPECT_EQ(paid[5], 50);
    EXPECT_EQ(paid[7], 50);
    EXPECT_EQ(r.Streak(first + 7), 8);
    EXPECT_EQ(r.Streak(first + 8), 8) << "today still open keeps yesterday's streak";
    EXPECT_EQ(r.Streak(first + 9), 0) << "a day missed ends it";
    EXPECT_EQ(r.RecordSolve(first + 7, first + 7), 0) << "the same date again";
    EXPECT_EQ(r.TodaysReward(first + 7), 0);
}

TEST_F(DailyRecordTest, PastDaysCountAsSolvedButNeitherPayNorMakeAStreak) {
    DailyRecord r = DailyRecord::Load();
    const DailyRecord::Day today = day("2027-03-10");
    EXPECT_EQ(r.RecordSolve(today - 1, today), 0);
    EXPECT_TRUE(r.Solved(today - 1));
    EXPECT_FALSE(r.SolvedOnItsDay(today - 1));
    EXPECT_EQ(r.Streak(today), 0);
    // Yesterday's late solve starts no streak, so today pays the first day's 25 and not 30.
    EXPECT_EQ(r.RecordSolve(today, today), 25);
}

TEST_F(DailyRecordTest, AClockMovedBackNeverPaysADateTwice) {
    DailyRecord r = DailyRecord::Load();
    const DailyRecord::Day d = day("2027-05-20");
    EXPECT_EQ(r.RecordSolve(d, d), 25);
    r.RecordSolve(d + 1, d + 1);
    // The clock goes back a day: that date's board is today's again, but paid.
    DailyRecord again = DailyRecord::Load();
    EXPECT_EQ(again.TodaysReward(d), 0);
    EXPECT_EQ(again.RecordSolve(d, d), 0);
    // The star marks a date solved on its own day; the refused solve adds nothing to the text.
    EXPECT_EQ(store.getString(DailyRecord::LOCALDATA_KEY), "2027-05-20*,2027-05-21*");
}

TEST_F(DailyRecordTest, StoredTextSkipsWhatIsNotADate) {
    // The word, 30 February and the empty entry are dropped. The two entries for 2 January become
    // one that keeps its star, and the dates come out in order.
    store.setString(DailyRecord::LOCALDATA_KEY, "2027-01-02*,junk,2027-02-30,,2027-01-01,2027-01-02");
    const DailyRecord r = DailyRecord::Load();
    EXPECT_EQ(r.Text(), "2027-01-01,2027-01-02*");
}

}  // namespace
}  // namespace td::test

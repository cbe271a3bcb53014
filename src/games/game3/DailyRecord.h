#pragma once
// The daily puzzle's record: the dates whose board was solved, and which of
// them were solved on their own date. Only those pay and make the streak:
// today's board pays once, 20 diamonds and 5 more for every day of the streak
// it makes (at most 50); a date paid once never pays again, whatever the
// clock says later. Dates are local calendar days (days since 1970-01-01).
#include <cstdint>
#include <map>
#include <string>

namespace td {

class DailyRecord {
public:
    static constexpr const char* LOCALDATA_KEY = "LocalData_G003_Daily";
    static constexpr int BASE_REWARD = 20;
    static constexpr int STREAK_REWARD = 5;
    static constexpr int MAX_REWARD = 50;

    using Day = std::int64_t;

    // The record in the store; entries that are not dates are skipped.
    static DailyRecord Load();

    bool Solved(Day day) const { return days_.count(day) != 0; }
    bool SolvedOnItsDay(Day day) const;
    // Days in a row solved on their own date, up to today, or up to yesterday
    // while today's board is still open.
    int Streak(Day today) const;
    // What solving today's board pays now: nothing once today was paid.
    int TodaysReward(Day today) const;

    // Records the board of `day` solved on `today` and writes the record; the
    // result is the diamonds due (paid by the caller in the same store step).
    int RecordSolve(Day day, Day today);

    std::string Text() const;
    static DailyRecord Parse(const std::string& text);

private:
    std::map<Day, bool> days_;  // solved day -> solved on its own date
};

}  // namespace td

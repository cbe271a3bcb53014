/*
 * Checks the daily plan's length, its first and last dates, and the board size that goes with
 * sample weekdays, counted from 0 for Monday.
 */
#include <gtest/gtest.h>

#include "Daily.h"

using namespace g3gen;

TEST(Daily, EveryDayOfFourYearsSizedByItsDayOfTheWeek) {
    const auto plan = dailyPlan();
    // Three years of 365 days and one of 366 make 1461.
    ASSERT_EQ(plan.size(), 1461u);  // 2028 is a leap year
    EXPECT_EQ(plan.front().date, 20270101);
    EXPECT_EQ(plan.back().date, 20301231);
    const struct {
        int date, weekday, size;
    } cases[] = {
        {20270101, 4, 10},  // a Friday
        {20270104, 0, 7},   // Monday
        {20270110, 6, 12},  // Sunday
        {20280229, 1, 8},   // the leap day, a Tuesday
        {20301231, 1, 8},
    };
    for (const auto& c : cases) {
        const DayPlan p = dayPlan(c.date);
        EXPECT_EQ(p.weekday, c.weekday) << c.date;
        EXPECT_EQ(p.shape.size, c.size) << c.date;
        EXPECT_EQ(dailySize(c.weekday), c.size);
    }
    // The days just outside either end of the plan, then two dates no calendar has.
    for (int date : {20261231, 20310101, 20270229, 20271301})
        EXPECT_THROW(dayPlan(date), std::invalid_argument) << date;
}

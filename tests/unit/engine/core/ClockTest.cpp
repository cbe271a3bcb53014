#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Clock.h"

namespace {

using engine::Clock;
using engine::LocalTime;

TEST(ClockTest, FrameStepsAddUpToWholeSeconds) {
    Clock clock(LocalTime::fromCivil(2026, 3, 5, 23, 59, 59));
    for (int i = 0; i < 60; ++i) clock.advance(1.0 / 60.0);
    EXPECT_EQ(clock.now().formatDateTime(), "2026-03-06 00:00:00");
}

TEST(ClockTest, ShiftAndSetMoveADrivenClock) {
    Clock clock(LocalTime::fromCivil(2026, 3, 5, 10, 0, 0));
    clock.shift(86400.0 * 2);
    EXPECT_EQ(clock.now().formatDateTime(), "2026-03-07 10:00:00");
    clock.shift(-3600.0);
    EXPECT_EQ(clock.now().formatDateTime(), "2026-03-07 09:00:00");
    clock.set(LocalTime::fromCivil(2024, 1, 1));
    EXPECT_EQ(clock.now().formatDateTime(), "2024-01-01 00:00:00");
}

TEST(LocalTimeTest, CivilRoundTripsAndNormalises) {
    struct Case { int y, m, d; const char* text; };
    const Case cases[] = {
        {2024, 3, 7, "2024-03-07"},   // one-digit month and day written with two digits
        {2024, 2, 29, "2024-02-29"},  // leap day
        {2023, 2, 29, "2023-03-01"},  // no leap day: rolls into March
        {2024, 13, 1, "2025-01-01"},  // month beyond December rolls the year
        {1970, 1, 1, "1970-01-01"},
    };
    for (const Case& c : cases) EXPECT_EQ(LocalTime::fromCivil(c.y, c.m, c.d).formatDate(), c.text) << c.text;
}

TEST(LocalTimeTest, WholeDaysTruncateTowardZero) {
    const LocalTime a = LocalTime::fromCivil(2026, 3, 5, 10, 0, 0);
    EXPECT_EQ(a.plusSeconds(86399).wholeDaysSince(a), 0);
    EXPECT_EQ(a.plusDays(2).wholeDaysSince(a), 2);
    EXPECT_EQ(a.plusSeconds(-86399).wholeDaysSince(a), 0);
    EXPECT_EQ(a.plusSeconds(-86401).wholeDaysSince(a), -1);
}

TEST(LocalTimeTest, ParseAcceptsDateAndDateTimeOnly) {
    EXPECT_EQ(LocalTime::parse("2026-12-23 03:40:00")->formatDateTime(), "2026-12-23 03:40:00");
    EXPECT_EQ(LocalTime::parse("2026-12-23")->formatDateTime(), "2026-12-23 00:00:00");
    EXPECT_EQ(LocalTime::parse("2024-2-29 9:05:07")->formatDateTime(), "2024-02-29 09:05:07");
    EXPECT_EQ(LocalTime::parse("9999-12-31 23:59:59")->formatDateTime(), "9999-12-31 23:59:59");
    for (const char* bad : {"", "2026-12", "2026-13-01", "yesterday", "2026-12-23 25:00:00"})
        EXPECT_FALSE(LocalTime::parse(bad).has_value()) << bad;
}

// A damaged stored date of any int year and month overflowed the year while
// normalising the month (undefined behaviour; the sanitizer build stops).
TEST(LocalTimeTest, DatesOfHugeYearsAndMonthsStayInOrder) {
    constexpr int kMax = std::numeric_limits<int>::max();
    EXPECT_LT(LocalTime::fromCivil(kMax, 1, 1), LocalTime::fromCivil(kMax, kMax, 1));
    EXPECT_LT(LocalTime::fromCivil(2024, 1, 1), LocalTime::fromCivil(2024, kMax, 1));
    EXPECT_LT(LocalTime::fromCivil(-kMax, -kMax, 1), LocalTime::fromCivil(-kMax, 1, 1));
}

// The numbers were read with sscanf("%d"), undefined out of the int range,
// and the year was never checked; trailing text was ignored.
TEST(LocalTimeTest, ParseRefusesOutOfRangeNumbersAndTrailingText) {
    for (const char* bad :
         {"99999999999-01-01", "2026-01-99999999999", "0-01-01", "10000-01-01", "-2026-01-01", "2026--1-01",
          "+2026-01-01", "2026-02-30", "2023-02-29", "2026-12-23 23:60:00", "2026-12-23 23:00:60",
          "2026-12-23 -1:00:00", "2026-12-23x", "2026-12-23 03:40:00 tomorrow", "2026-12-23 03:40", "2026-12-23 ",
          " 2026-12-23", "2026-12-23-05", "2026-12-23  03:40:00"})
        EXPECT_FALSE(LocalTime::parse(bad).has_value()) << bad;
}

}  // namespace

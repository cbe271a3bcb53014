/*
 * Converts between calendar fields and the one value a LocalTime holds, its seconds since 1970.
 * fromCivil() and parse() reach it through daysFromCivil(); date() returns through
 * civilFromDays(), and the time of day is the remainder within the day. Days are found by rounding
 * down, so moments before 1970 also fall on the right date.
 */
#include "engine/core/LocalTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

// Howard Hinnant's days-from-civil algorithm (proleptic Gregorian).
std::int64_t LocalTime::daysFromCivil(int year, int month, int d) {
    // Normalise the month first so that month 13 or 0 roll the year; in 64
    // bits, so that any int year and month (a damaged date) stay in range.
    std::int64_t y = year;
    std::int64_t my = (static_cast<std::int64_t>(month) - 1) / 12;
    std::int64_t mm = (static_cast<std::int64_t>(month) - 1) % 12;
    // Division truncates toward zero, so month 0 arrives as mm -1; this makes it 11, December, of
    // the year before.
    if (mm < 0) { mm += 12; my -= 1; }
    y += my;
    const std::int64_t m = mm + 1;
    // The year is counted from 1 March, which puts the leap day last; January and February belong
    // to the previous one.
    y -= m <= 2;
    // An era is 400 years, or 146097 days. Subtracting 399 rounds negative years down: year -1
    // falls in era -1, not 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // Days since 1 March: for 1 April the month term is (153 * 1 + 2) / 5 = 31, the length of
    // March.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

CivilDate LocalTime::civilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out the leap days before dividing by 365. On the last day of an era,
    // 146096 - 100 + 4 - 1 = 145999 still gives year 399, not 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    // mp counts from March as 0, so 10 and 11 are January and February, for which the return adds
    // the year back.
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

LocalTime LocalTime::fromCivil(int year, int month, int day, int hour, int minute, double second) {
    // Day 0 or below counts back from the first of the month, as a day
    // beyond the month's length counts forward.
    std::int64_t days = daysFromCivil(year, month, 1) + (day - 1);
    // Time fields are simply added, so hour 24 is midnight of the next day.
    return fromSeconds(static_cast<double>(days) * 86400.0 + hour * 3600.0 + minute * 60.0 + second);
}

namespace {

// Reads digits up to `stop` (or the end) as a number from lo to hi; moves
// `text` past them and the separator. No sign, no blanks, no overflow.
bool field(std::string_view& text, char stop, int lo, int hi, int& out) {
    // Without a separator the field runs to the end of the text. parse() passes '\0' for a last
    // field, so trailing characters land among the digits and are rejected.
    const std::size_t end = std::min(text.find(stop), text.size());
    const std::string_view digits = text.substr(0, end);
    // Four digits at most keep v within 9999.
    if (digits.empty() || digits.size() > 4) return false;
    int v = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v < lo || v > hi) return false;
    out = v;
    text.remove_prefix(end == text.size() ? end : end + 1);
    return true;
}

// m must be 1 to 12, as it indexes the table; parse() checks the month first.
int daysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : kDays[m - 1];
}

}  // namespace

std::optional<LocalTime> LocalTime::parse(std::string_view text) {
    const std::size_t blank = text.find(' ');
    std::string_view date = text.substr(0, blank);
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // Fields need no leading zeros: "2024-5-1" is accepted, while "2023-02-29" fails on the
    // month's length.
    if (!field(date, '-', 1, 9999, y) || !field(date, '-', 1, 12, mo) || !field(date, '\0', 1, 31, d) ||
        !date.empty() || d > daysInMonth(y, mo))
        return std::nullopt;
    if (blank != std::string_view::npos) {
        std::string_view time = text.substr(blank + 1);
        if (!field(time, ':', 0, 23, h) || !field(time, ':', 0, 59, mi) || !field(time, '\0', 0, 59, s) ||
            !time.empty())
            return std::nullopt;
    }
    return fromCivil(y, mo, d, h, mi, s);
}

std::int64_t LocalTime::dayNumber() const {
    // With truncation, one second before 1970 would land on day 0 instead of day -1.
    return static_cast<std::int64_t>(std::floor(seconds_ / 86400.0));
}

CivilDate LocalTime::date() const { return civilFromDays(dayNumber()); }

namespace {
// Stays at 0 or above for negative input: -1 gives 86399, so hour() is 23.
double secondsOfDay(double s) { return s - std::floor(s / 86400.0) * 86400.0; }
}  // namespace

int LocalTime::hour() const { return static_cast<int>(secondsOfDay(seconds_) / 3600.0); }
int LocalTime::minute() const { return static_cast<int>(std::fmod(secondsOfDay(seconds_), 3600.0) / 60.0); }
int LocalTime::second() const { return static_cast<int>(std::fmod(secondsOfDay(seconds_), 60.0)); }

LocalTime LocalTime::midnight() const { return fromSeconds(static_cast<double>(dayNumber()) * 86400.0); }

std::int64_t LocalTime::wholeDaysSince(const LocalTime& earlier) const {
    // Counts full 24-hour spans, not midnights passed: from 23:00 to 01:00 the next day is 0.
    return static_cast<std::int64_t>(std::trunc((seconds_ - earlier.seconds_) / 86400.0));
}

std::string LocalTime::formatDate() const {
    CivilDate c = date();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", c.year, c.month, c.day);
    return buf;
}

std::string LocalTime::formatDateTime() const {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%s %02d:%02d:%02d", formatDate().c_str(), hour(), minute(), second());
    return buf;
}

}  // namespace engine

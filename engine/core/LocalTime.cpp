#include "engine/core/LocalTime.h"

#include <cmath>
#include <cstdio>

namespace engine {

// Howard Hinnant's days-from-civil algorithm (proleptic Gregorian).
std::int64_t LocalTime::daysFromCivil(int y, int m, int d) {
    // Normalise the month first so that month 13 or 0 roll the year.
    int my = (m - 1) / 12;
    int mm = (m - 1) % 12;
    if (mm < 0) { mm += 12; my -= 1; }
    y += my;
    m = mm + 1;
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

CivilDate LocalTime::civilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

LocalTime LocalTime::fromCivil(int year, int month, int day, int hour, int minute, double second) {
    // Day 0 or below counts back from the first of the month, as a day
    // beyond the month's length counts forward.
    std::int64_t days = daysFromCivil(year, month, 1) + (day - 1);
    return fromSeconds(static_cast<double>(days) * 86400.0 + hour * 3600.0 + minute * 60.0 + second);
}

std::optional<LocalTime> LocalTime::parse(std::string_view text) {
    int y, mo, d, h = 0, mi = 0, s = 0;
    std::string str(text);
    int n = std::sscanf(str.c_str(), "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s);
    if (n != 3 && n != 6) return std::nullopt;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 60)
        return std::nullopt;
    return fromCivil(y, mo, d, h, mi, s);
}

std::int64_t LocalTime::dayNumber() const {
    return static_cast<std::int64_t>(std::floor(seconds_ / 86400.0));
}

CivilDate LocalTime::date() const { return civilFromDays(dayNumber()); }

namespace {
double secondsOfDay(double s) { return s - std::floor(s / 86400.0) * 86400.0; }
}  // namespace

int LocalTime::hour() const { return static_cast<int>(secondsOfDay(seconds_) / 3600.0); }
int LocalTime::minute() const { return static_cast<int>(std::fmod(secondsOfDay(seconds_), 3600.0) / 60.0); }
int LocalTime::second() const { return static_cast<int>(std::fmod(secondsOfDay(seconds_), 60.0)); }

LocalTime LocalTime::midnight() const { return fromSeconds(static_cast<double>(dayNumber()) * 86400.0); }

std::int64_t LocalTime::wholeDaysSince(const LocalTime& earlier) const {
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

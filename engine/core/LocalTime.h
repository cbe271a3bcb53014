#pragma once
// A local civil date and time (no time zone), as seconds since
// 1970-01-01 00:00:00 on the local calendar. Differences are exact civil
// durations, so "whole days between two moments" needs no zone rules.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct CivilDate {
    int year = 1970;
    int month = 1;
    int day = 1;
};

class LocalTime {
public:
    LocalTime() = default;
    static LocalTime fromSeconds(double s) { LocalTime t; t.seconds_ = s; return t; }
    // Out-of-range fields are normalised (day 32 of January is 1 February).
    static LocalTime fromCivil(int year, int month, int day, int hour = 0, int minute = 0, double second = 0);
    // "YYYY-MM-DD HH:MM:SS" (or "YYYY-MM-DD"); nothing on a malformed text.
    static std::optional<LocalTime> parse(std::string_view text);

    double seconds() const { return seconds_; }
    CivilDate date() const;
    int year() const { return date().year; }
    int month() const { return date().month; }
    int day() const { return date().day; }
    int hour() const;
    int minute() const;
    int second() const;
    LocalTime midnight() const;  // the same date at 00:00
    std::int64_t dayNumber() const;  // days since 1970-01-01

    LocalTime plusSeconds(double s) const { return fromSeconds(seconds_ + s); }
    LocalTime plusDays(int d) const { return fromSeconds(seconds_ + 86400.0 * d); }
    // Whole days of (this - earlier), truncated toward zero.
    std::int64_t wholeDaysSince(const LocalTime& earlier) const;

    std::string formatDate() const;      // "yyyy-MM-dd"
    std::string formatDateTime() const;  // "yyyy-MM-dd HH:mm:ss"

    friend bool operator==(const LocalTime& a, const LocalTime& b) { return a.seconds_ == b.seconds_; }
    friend auto operator<=>(const LocalTime& a, const LocalTime& b) { return a.seconds_ <=> b.seconds_; }

    static std::int64_t daysFromCivil(int y, int m, int d);
    static CivilDate civilFromDays(std::int64_t z);

private:
    double seconds_ = 0;
};

}  // namespace engine

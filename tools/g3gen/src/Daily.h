#pragma once
// The daily puzzle: one playable board (Playable.h) for every calendar day
// from 2027-01-01 to 2030-12-31. The size follows the day of the week, from
// 7 x 7 on Monday to 12 x 12 on Sunday; a day's board depends only on the
// set's seed and its date.
#include <cstdint>
#include <string>
#include <vector>

#include "Playable.h"
#include "Tables.h"

namespace g3gen {

constexpr int kFirstDay = 20270101;
constexpr int kLastDay = 20301231;

struct DayPlan {
    int date = 0;     // yyyymmdd
    int weekday = 0;  // 0 Monday ... 6 Sunday
    BoardShape shape;
    long maxBranches = 0;
};

std::vector<DayPlan> dailyPlan();
// The plan of one date given as yyyymmdd; throws std::invalid_argument
// outside the table's days.
DayPlan dayPlan(int date);
// The board size of a day of the week (0 Monday ... 6 Sunday).
int dailySize(int weekday);

// Throws std::runtime_error when a day has no playable board.
std::vector<DailyRecord> generateDaily(std::uint64_t setSeed, int jobs);
std::optional<Playable> dailyBoard(const DayPlan& day, std::uint64_t setSeed);

}  // namespace g3gen

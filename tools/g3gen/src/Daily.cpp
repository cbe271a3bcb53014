/*
 * Plans a board for each calendar day by its weekday and makes the boards in parallel. Both
 * dailyPlan, for the whole table, and dayPlan, for one date, go through planOf, and dailyBoard
 * takes its seed from the date, so a day made alone gets the same seed as in the full table.
 */
#include "Daily.h"

#include <chrono>
#include <stdexcept>

#include "MapText.h"
#include "Parallel.h"
#include "Rng.h"

namespace g3gen {

namespace {

using namespace std::chrono;

struct DayShape {
    int size, colours;
    long maxBranches;
};

// Monday to Sunday: the week builds up to its largest board.
constexpr DayShape kWeek[7] = {
    {7, 7, 200}, {8, 8, 400}, {9, 9, 800}, {10, 11, 1500}, {10, 10, 1500}, {11, 12, 3000}, {12, 13, 6000},
};

int asNumber(const year_month_day& d) {
    return static_cast<int>(d.year()) * 10000 + static_cast<int>(static_cast<unsigned>(d.month())) * 100 +
           static_cast<int>(static_cast<unsigned>(d.day()));
}

// Splits 20270105 into 2027, 1 and 5 without checking that the day exists.
year_month_day fromNumber(int date) {
    return year_month_day{year{date / 10000}, month{static_cast<unsigned>(date / 100 % 100)}, day{static_cast<unsigned>(date % 100)}};
}

DayPlan planOf(const year_month_day& d) {
    DayPlan p;
    p.date = asNumber(d);
    // The ISO number runs from 1 for Monday to 7 for Sunday; one less indexes kWeek.
    p.weekday = static_cast<int>(weekday{sys_days{d}}.iso_encoding()) - 1;
    const DayShape& s = kWeek[p.weekday];
    p.shape = {s.size, s.colours};
    p.maxBranches = s.maxBranches;
    return p;
}

}  // namespace

int dailySize(int weekday) { return kWeek[weekday].size; }

std::vector<DayPlan> dailyPlan() {
    std::vector<DayPlan> out;
    // Counting in sys_days carries over month ends and the leap day of 2028.
    for (sys_days d = sys_days{fromNumber(kFirstDay)}; d <= sys_days{fromNumber(kLastDay)}; d += days{1})
        out.push_back(planOf(year_month_day{d}));
    return out;
}

DayPlan dayPlan(int date) {
    const year_month_day d = fromNumber(date);
    // The range test alone would let 20270230 through; ok() rejects it.
    if (!d.ok() || date < kFirstDay || date > kLastDay) throw std::invalid_argument("no daily board for " + std::to_string(date));
    return planOf(d);
}

std::optional<Playable> dailyBoard(const DayPlan& day, std::uint64_t setSeed) {
    return playableBoard(day.shape, Rng::derive(setSeed, static_cast<std::uint64_t>(day.date)), day.maxBranches);
}

std::vector<DailyRecord> generateDaily(std::uint64_t setSeed, int jobs) {
    const std::vector<DayPlan> plan = dailyPlan();
    std::vector<DailyRecord> out(plan.size());
    parallelFor(static_cast<int>(plan.size()), jobs, [&](int i) {
        const DayPlan& day = plan[static_cast<std::size_t>(i)];
        if (auto p = dailyBoard(day, setSeed))
            out[static_cast<std::size_t>(i)] = {day.date, p->board.size, p->board.size,
                                                static_cast<int>(p->board.lines.size()), encodeMaps(p->board)};
    });
    // An ID of 0 marks a slot no task filled, and the error waits until the tasks are done.
    for (const DailyRecord& r : out)
        if (!r.ID) throw std::runtime_error("a day without a playable board among its candidates");
    return out;
}

}  // namespace g3gen

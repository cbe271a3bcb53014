#pragma once
// The daily puzzle's boards, one for each calendar day the table covers. A
// daily board plays on the game-3 board screen like a checkpoint; its ID is
// its date written yyyymmdd (20270105), which no checkpoint ID reaches.
#include <cstdint>
#include <optional>

#include "Configs/TDaily.h"
#include "Configs/TG00301.h"

namespace td {

struct DailyBoards {
    using Day = std::int64_t;  // days since 1970-01-01 on the local calendar

    static int IdOf(Day day);
    static std::optional<Day> DayOf(int id);  // nothing for an ID that is not a date
    // The board of a day from the shipped table (read when first asked for),
    // or null when the table has none for that day.
    static const TDaily* Find(Day day);
    static const TDaily* FindById(int id);
    // A day's board as a checkpoint record: no next, no chapter, no award of its own.
    static TG00301 AsCheckpoint(const TDaily& board);
};

}  // namespace td

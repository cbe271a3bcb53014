/*
 * Turns calendar days into yyyymmdd IDs and back, and looks boards up by either; the table is
 * loaded on first use.
 */
#include "games/game3/DailyBoards.h"

#include "Configs/Configs.h"
#include "engine/core/LocalTime.h"

namespace td {
namespace {

const ConfigTable<TDaily>& table() {
    if (Configs::TDailys.empty()) Configs::LoadDaily();
    return Configs::TDailys;
}

}  // namespace

int DailyBoards::IdOf(Day day) {
    const engine::CivilDate d = engine::LocalTime::civilFromDays(day);
    return d.year * 10000 + d.month * 100 + d.day;
}

std::optional<DailyBoards::Day> DailyBoards::DayOf(int id) {
    const int year = id / 10000, month = id / 100 % 100, day = id % 100;
    if (year < 1970 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    const Day n = engine::LocalTime::daysFromCivil(year, month, day);
    if (IdOf(n) != id) return std::nullopt;  // 31 April is no date
    return n;
}

const TDaily* DailyBoards::Find(Day day) { return table().find(IdOf(day)); }

// An ID that is no real date gives null before the table is touched.
const TDaily* DailyBoards::FindById(int id) { return DayOf(id) ? table().find(id) : nullptr; }

TG00301 DailyBoards::AsCheckpoint(const TDaily& board) {
    // Fields not copied here keep the defaults of a fresh TG00301, so the next checkpoint and
    // chapter stay unset.
    TG00301 r;
    r.ID = board.ID;
    r.Row = board.Row;
    r.Col = board.Col;
    r.Target = board.Target;
    r.Maps = board.Maps;
    return r;
}

}  // namespace td

#include "games/game3/DailyBoards.h"

#include "engine/core/LocalTime.h"

namespace td {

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

const TG00301* DailyBoards::Find(Day day) { return Table().find(IdOf(day)); }

const TG00301* DailyBoards::FindById(int id) { return DayOf(id) ? Table().find(id) : nullptr; }

ConfigTable<TG00301>& DailyBoards::Table() {
    static ConfigTable<TG00301> table;
    return table;
}

}  // namespace td

/*
 * Builds the daily puzzle's date, month and size strings. Date and Month share one fill step that
 * takes a translated pattern and a table of month names; they differ in the keys they pass.
 */
#include "games/game3/DailyTexts.h"

#include "Utils/Language.h"
#include "engine/core/LocalTime.h"

namespace td {
namespace {

constexpr int kMonthTitles = 73020;  // the months' names as a title writes them, January first
constexpr int kMonthInDate = 73040;  // ... and as a date writes them

std::string key(int number) { return "TXT_NO_" + std::to_string(number); }

std::string fillDate(const char* formatKey, int namesKey, DailyBoards::Day day) {
    const engine::CivilDate d = engine::LocalTime::civilFromDays(day);
    const Language& lang = Language::GetInstance();
    // The order of the values is fixed for the translated patterns: year, month number, day, month
    // name. Month numbers start at 1, so March in a date reads key 73040 + 3 - 1 = 73042.
    return Language::Fill(lang.GetText(formatKey), {std::to_string(d.year), std::to_string(d.month), std::to_string(d.day),
                                                   lang.GetText(key(namesKey + d.month - 1))});
}

}  // namespace

std::string DailyTexts::Date(DailyBoards::Day day) { return fillDate("TXT_NO_73010", kMonthInDate, day); }

std::string DailyTexts::Month(DailyBoards::Day day) { return fillDate("TXT_NO_73011", kMonthTitles, day); }

std::string DailyTexts::Size(int rows, int cols) { return std::to_string(rows) + " \u00d7 " + std::to_string(cols); }

// 1970-01-01 was a Thursday.
int DailyTexts::WeekdayOf(DailyBoards::Day day) { return static_cast<int>(((day % 7) + 7 + 3) % 7); }

}  // namespace td

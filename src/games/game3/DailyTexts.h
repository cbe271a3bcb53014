#pragma once
// The daily puzzle's dates as the player reads them, in the current language.
#include <string>

#include "games/game3/DailyBoards.h"

namespace td {

struct DailyTexts {
    static std::string Date(DailyBoards::Day day);        // "March 10, 2027"
    static std::string Month(DailyBoards::Day day);       // "March 2027", the month of the day
    static std::string Size(int rows, int cols);          // "12 × 12"
    static int WeekdayOf(DailyBoards::Day day);           // 0 Monday ... 6 Sunday
};

}  // namespace td

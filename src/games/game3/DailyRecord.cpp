/*
 * Holds the solved days in an ordered map and saves them as comma-separated dates, with a star
 * after those solved on their own day. Load parses that text, and RecordSolve updates the map and
 * writes it back whole.
 */
#include "games/game3/DailyRecord.h"

#include <algorithm>

#include "GameManager/StoreText.h"
#include "engine/core/LocalTime.h"
#include "engine/store/KeyValueStore.h"

namespace td {
namespace {

constexpr char kOnItsDay = '*';

}  // namespace

DailyRecord DailyRecord::Load() { return Parse(StoreText::Store().getString(LOCALDATA_KEY, "")); }

bool DailyRecord::SolvedOnItsDay(Day day) const {
    const auto it = days_.find(day);
    return it != days_.end() && it->second;
}

int DailyRecord::Streak(Day today) const {
    // An unsolved today does not break the streak; counting then starts from yesterday.
    Day d = SolvedOnItsDay(today) ? today : today - 1;
    int streak = 0;
    while (SolvedOnItsDay(d)) {
        ++streak;
        --d;
    }
    return streak;
}

int DailyRecord::TodaysReward(Day today) const {
    if (SolvedOnItsDay(today)) return 0;
    // The + 1 counts the solve about to happen: a streak of two pays 20 + 5 * 3 = 35, and from
    // five on the cap of 50 holds.
    return std::min(MAX_REWARD, BASE_REWARD + STREAK_REWARD * (Streak(today) + 1));
}

int DailyRecord::RecordSolve(Day day, Day today) {
    // Must come before the day is marked below, since a marked today pays 0.
    const int due = day == today ? TodaysReward(today) : 0;
    bool& onItsDay = days_[day];
    onItsDay = onItsDay || day == today;
    StoreText::Store().setString(LOCALDATA_KEY, Text());
    return due;
}

std::string DailyRecord::Text() const {
    std::string out;
    for (const auto& [day, onItsDay] : days_) {
        if (!out.empty()) out += ',';
        out += engine::LocalTime::fromSeconds(86400.0 * static_cast<double>(day)).formatDate();
        if (onItsDay) out += kOnItsDay;
    }
    return out;
}

DailyRecord DailyRecord::Parse(const std::string& text) {
    DailyRecord r;
    if (text.empty()) return r;
    for (std::string entry : StoreText::Split(text, ',')) {
        const bool onItsDay = !entry.empty() && entry.back() == kOnItsDay;
        if (onItsDay) entry.pop_back();
        const auto date = StoreText::ParseDate(entry);
        // Formatting the parsed date again rejects entries not in the exact form Text writes.
        if (!date || date->formatDate() != entry) continue;
        bool& known = r.days_[date->dayNumber()];
        known = known || onItsDay;
    }
    return r;
}

}  // namespace td

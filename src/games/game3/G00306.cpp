/*
 * Lays the current month out on a fixed grid of day cells and starts the daily board that the
 * player picks. Refresh takes today's date from the game clock, works out which day the first cell
 * stands for, and paints the cells from one loaded record. Clicks turn a cell index back into a
 * day with the same two stored values, so they always match the grid on show, even if the date has
 * changed since the last Refresh.
 */
#include "games/game3/G00306.h"

#include <string>

#include "GameManager/AudioManager.h"
#include "GameManager/StoreText.h"
#include "Utils/Language.h"
#include "engine/core/LocalTime.h"
#include "engine/scene/AlphaGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "games/game3/DailyRecord.h"
#include "games/game3/DailyTexts.h"
#include "ui/Look.h"

namespace td {
namespace {

constexpr float kOutsideAlpha = 0.35f;

void setText(const engine::NodeHandle& h, const std::string& s) {
    if (auto* t = h.get<engine::Text>()) t->setText(s);
}

void show(engine::Node* n, bool on) {
    if (n) n->setActive(on);
}

}  // namespace

void G00306::onEnable() { Refresh(); }

// A day can be played from the first of today's month up to today, if it has a board. The year is
// compared too, or the same month of an earlier year would pass.
bool G00306::playable(DailyBoards::Day day) const {
    const engine::CivilDate d = engine::LocalTime::civilFromDays(day), t = engine::LocalTime::civilFromDays(today_);
    return day <= today_ && d.year == t.year && d.month == t.month && DailyBoards::Find(day);
}

void G00306::Refresh() {
    today_ = StoreText::Now().dayNumber();
    const engine::CivilDate t = engine::LocalTime::civilFromDays(today_);
    const DailyBoards::Day first = engine::LocalTime::daysFromCivil(t.year, t.month, 1);
    // Steps back to the Monday of the first row. If the month starts on a Thursday, WeekdayOf
    // gives 3, and the 1st falls on the cell with index 3.
    firstShown_ = first - DailyTexts::WeekdayOf(first);
    setText(txt_month, DailyTexts::Month(today_));
    const DailyRecord record = DailyRecord::Load();
    setText(txt_streak, Language::Fill(Language::GetInstance().GetText("TXT_NO_73012"),
                                       {std::to_string(record.Streak(today_))}));
    const int reward = record.TodaysReward(today_);
    // The play button and the done text share one place, so exactly one of them is shown.
    const bool open = DailyBoards::Find(today_) && reward > 0;
    show(btn_today.get(), open);
    show(txt_done.get(), !open);
    setText(txt_reward, "+" + std::to_string(reward));
    for (std::size_t i = 0; i < days.size(); ++i)
        if (engine::Node* cell = days[i].get()) showDay(*cell, firstShown_ + static_cast<DailyBoards::Day>(i), record);
}

// A day shows its number; solved days their mark; today stands out; days
// that cannot be played (later, another month, no board) are faded.
void G00306::showDay(engine::Node& cell, DailyBoards::Day day, const DailyRecord& record) {
    const engine::CivilDate d = engine::LocalTime::civilFromDays(day);
    // Comparing the month alone is enough here, because the grid spans only 42 days. Cells of
    // other months are hidden rather than faded.
    const bool inMonth = d.month == engine::LocalTime::civilFromDays(today_).month;
    cell.setActive(inMonth);
    if (!inMonth) return;
    cell.setName("day_" + std::to_string(d.day));
    const bool onItsDay = record.SolvedOnItsDay(day), solved = record.Solved(day);
    // Each cell needs a child named txt, as it is used without a check.
    setText(cell.find("txt")->handle(), std::to_string(d.day));
    // A solved day gets one mark at most: the star wins over the check.
    show(cell.find("img_star"), onItsDay);
    show(cell.find("img_check"), solved && !onItsDay);
    if (auto* bg = cell.get<engine::Image>())
        Look::Apply(*bg, day == today_ ? Ink(SkinRole::accent) : solved ? Ink(SkinRole::cell) : Ink(SkinRole::surface));
    if (auto* t = cell.find("txt")->get<engine::Text>())
        Look::Apply(*t, day == today_ ? Ink(SkinRole::textOnAccent) : Ink(SkinRole::text));
    if (auto* group = cell.get<engine::AlphaGroup>()) {
        const bool can = playable(day);
        group->setInteractable(can);
        group->setAlpha(can ? 1 : kOutsideAlpha);
    }
}

void G00306::OnClickCell(int index) { play(firstShown_ + index); }

void G00306::OnClickToday() { play(today_); }

void G00306::play(DailyBoards::Day day) {
    // Both ways to play end here, so the rule holds for the today button as well as for the cells.
    if (!playable(day)) return;
    AudioManager::Play("sound_eff_button");
    if (OnPlay) OnPlay(DailyBoards::IdOf(day));
}

}  // namespace td

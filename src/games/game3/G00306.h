#pragma once
// The daily puzzle's month on the game-3 selection page: the month of today
// with every day's board, the days solved (a star for those solved on their
// own date, a check for those solved later), the streak, and today's board
// with what it pays. Today and the earlier days of the month can be played;
// only today's pays, once.
#include <functional>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/NodeHandle.h"
#include "games/game3/DailyBoards.h"
#include "games/game3/DailyRecord.h"

namespace td {

class G00306 : public engine::Behaviour {
public:
    static constexpr const char* kPrefab = "Prefabs/G00306";
    static constexpr int kWeeks = 6;

    void onEnable() override;

    // Shows the month of the game clock's today.
    void Refresh();
    DailyBoards::Day Today() const { return today_; }
    void OnClickCell(int index);  // the cell at index of the grid, Monday of the first row 0
    void OnClickToday();

    // Called with a daily board's ID to play it.
    std::function<void(int)> OnPlay;

    engine::NodeHandle txt_month;
    engine::NodeHandle txt_streak;
    engine::NodeHandle btn_today;
    engine::NodeHandle txt_reward;
    engine::NodeHandle txt_done;
    std::vector<engine::NodeHandle> days;  // kWeeks x 7 cells, Monday first

private:
    void showDay(engine::Node& cell, DailyBoards::Day day, const DailyRecord& record);
    void play(DailyBoards::Day day);
    bool playable(DailyBoards::Day day) const;

    DailyBoards::Day today_ = 0;
    DailyBoards::Day firstShown_ = 0;  // the Monday of the first row
};

}  // namespace td

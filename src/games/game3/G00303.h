#pragma once
// The game-3 victory dialog: the award of a checkpoint won for the first
// time (paid by the board with its last join), then next, a video for a
// doubled award and next, or home. Next on the last board says that every
// board is finished and leads home. After a daily puzzle it shows the date
// and what the day paid, and goes back to the daily puzzle's month.
#include "engine/scene/Behaviour.h"
#include "engine/scene/NodeHandle.h"

namespace td {

class G00303 : public engine::Behaviour {
public:
    static constexpr const char* kPrefab = "Prefabs/G00303";

    void start() override;

    void Load(int score, int next, int lv, int award, int exp);
    // A daily puzzle solved: its date, what it paid, and the way back to the
    // daily puzzle's month (or home); no next and no video.
    void LoadDaily(int id, int paid);
    void IsShowAward(bool isShowAward);
    // The board has no next one: it is the last of the table.
    bool IsLastBoard() const;
    void OnClickNext();
    void OnClickAgain();
    void OnClickHome();

    int gameID = 3;
    int m_level = 0;
    int m_next = 0;
    int m_lv = 0;
    int m_award = 0;
    int m_exp = 0;
    bool isShowAward = false;
    bool m_daily = false;
    engine::NodeHandle m_txt_coin;
    engine::NodeHandle m_txt_level;
    engine::NodeHandle m_btn_again;  // its caption says whether the video doubles an award
    engine::NodeHandle m_btn_next;
};

}  // namespace td

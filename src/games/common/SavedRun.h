#pragma once
// What the board games keep of a run besides the board: the score and its
// best, the incoming numbers, the position of the run's random draws, and
// how a merge is credited. Everything is saved through GM under the game's id.
#include <string>
#include <utility>
#include <vector>

#include "games/common/DrawSource.h"

namespace td {

class SavedRun {
public:
    // The saved run's draw position (DrawSource::Text), saved with its board.
    static constexpr const char* LOCALDATA_DRAWSKEY = "LocalData_OldDraws";

    void InitBlood();  // every incoming slot empty (0)
    std::string BloodText() const;
    // Ten points per `number`; a new best is recorded at once.
    void AddScore(int number);

    int m_score = 0;
    int m_maxScore = 0;
    std::vector<int> bloodList;
    int m_finishCount = 0;  // continue windows opened in this run

protected:
    SavedRun(int gameId, DrawSource::Draw draw) : draw(std::move(draw)), gameId_(gameId) {}
    ~SavedRun() = default;

    void LoadScores();   // the saved run's score and the best
    void BeginNewRun();  // marks this game as the saved one, score 0
    void SaveRun(const std::string& mapText);
    // The saved incoming numbers over empty slots; fields past the slots are dropped.
    void LoadSavedLife();
    // The saved run's draws go on where they stopped (a run saved without
    // them keeps this model's fresh stream).
    void LoadSavedDraws();
    // A cell merged away: its points, experience and the merge counters.
    void CreditMerged(int points, int exp);
    // A number played onto the board: the shots' daily task.
    void CountShot();
    // The merge target now holds n: raises the task's and the chain's
    // highest number; true when the chain took a new highest.
    bool RecordTarget(int n, int maxNumberTask, int maxNumberChain);

    DrawSource draw;
    const int gameId_;
};

}  // namespace td

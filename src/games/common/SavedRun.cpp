/*
 * Holds a run's score, record, incoming numbers and draw position and moves them to and from the
 * store. A new best is written at once, but the current score waits for SaveRun, which stores it
 * together with the board. The Load methods are the reading side, and a model calls them one by
 * one when it restores a run.
 */
#include "games/common/SavedRun.h"

#include "GameManager/AchiveData.h"
#include "GameManager/Constant.h"
#include "GameManager/GM.h"
#include "GameManager/Saturating.h"
#include "GameManager/StoreText.h"
#include "GameManager/TaskData.h"
#include "games/common/BoardText.h"

namespace td {
namespace {

constexpr int kTaskMerge = 100101;
constexpr int kTaskShot = 100102;

}  // namespace

void SavedRun::InitBlood() { bloodList.assign(Constant::CONSTANT_MAX_BLOOD, 0); }

std::string SavedRun::BloodText() const { return BoardText::Join(bloodList); }

void SavedRun::AddScore(int number) {
    // Multiplied as long long: a number of 300,000,000 makes 3,000,000,000, which an int cannot
    // hold, before SaturatingAdd limits the sum.
    m_score = SaturatingAdd(m_score, 10LL * number);
    // Equalling the best records nothing. With a best of 500 and a score of 490, a number of 1
    // only ties it, while 2 makes 510 and is saved.
    if (m_score > m_maxScore) {
        m_maxScore = m_score;
        AchiveData::GetInstance().Add(Constant::CONSATNT_ACHIVE_TYPE_5, m_maxScore, false);
        GM::GetInstance().SaveScoreRecord(gameId_, m_maxScore);
    }
}

void SavedRun::LoadScores() {
    const GM& gm = GM::GetInstance();
    m_score = gm.GetScore(gameId_);
    m_maxScore = gm.GetScoreRecord(gameId_);
}

void SavedRun::BeginNewRun() {
    GM& gm = GM::GetInstance();
    gm.SetSavedGameID(gameId_);
    gm.ResetToNewGame();
    m_score = 0;
    m_maxScore = gm.GetScoreRecord(gameId_);
}

void SavedRun::SaveRun(const std::string& mapText) {
    GM& gm = GM::GetInstance();
    // Board, incoming numbers and score are one saved state.
    auto batch = StoreText::Batch();
    gm.SaveGame(mapText, BloodText(), GM::KEEP_POS, GM::KEEP_POS);
    gm.SaveScore(gameId_, m_score);
    StoreText::Store().setString(LOCALDATA_DRAWSKEY, draw.Text());
}

void SavedRun::LoadSavedDraws() { draw.Restore(StoreText::Store().getString(LOCALDATA_DRAWSKEY, "")); }

void SavedRun::LoadSavedLife() {
    InitBlood();
    const auto values = BoardText::ParseLenient(GM::GetInstance().GetSavedLife());
    // With five slots, a saved "3, 1" gives 3, 1, 0, 0, 0.
    for (std::size_t i = 0; i < values.size() && i < bloodList.size(); ++i) bloodList[i] = values[i];
}

void SavedRun::CreditMerged(int points, int exp) {
    AddScore(points);
    GM::GetInstance().AddExp(exp);
    AchiveData::GetInstance().Add(Constant::CONSATNT_ACHIVE_TYPE_2, 1, true);
    TaskData::GetInstance().Add(kTaskMerge, 1, true);
}

void SavedRun::CountShot() { TaskData::GetInstance().Add(kTaskShot, 1, true); }

bool SavedRun::RecordTarget(int n, int maxNumberTask, int maxNumberChain) {
    TaskData& tasks = TaskData::GetInstance();
    AchiveData& achives = AchiveData::GetInstance();
    // The task and the chain are compared separately because their highest numbers can differ.
    // With the task at 5 and the chain at 9, n = 7 raises the task and still returns false.
    if (n > tasks.Get(maxNumberTask).value) tasks.Add(maxNumberTask, n, false);
    if (n <= achives.Get(maxNumberChain).value) return false;
    achives.Add(maxNumberChain, n, false);
    return true;
}

}  // namespace td

/*
 * Answers questions about chapters and checkpoints from the shared config tables and the progress
 * stored in GM, and starts boards by emitting a page event. Start loads the tables before the
 * scores, since LoadScore walks the chapter table.
 */
#include "games/game3/M003.h"

#include "Configs/Configs.h"
#include "GameManager/GM.h"
#include "GameManager/GlobalEventHandle.h"

namespace td {
namespace {

M003* g_instance = nullptr;
constexpr int kFirstChapter = 301;
constexpr int kBeforeFirstCheckPoint = 30000;

}  // namespace

M003::M003() { g_instance = this; }

M003::~M003() {
    // Clears the pointer only if it is still this object's, so a newer model that has registered
    // meanwhile stays reachable.
    if (g_instance == this) g_instance = nullptr;
}

M003* M003::GetInstance() { return g_instance; }

void M003::Start() {
    GM::GetInstance().SaveG003ScoreRecord(kFirstChapter, 0);
    LoadConfig();
    LoadScore();
}

void M003::LoadConfig() {
    m_config_G003 = &Configs::TG003;
    m_config_G00301 = &Configs::Checkpoints();
    chapterKeys_.clear();
}

void M003::LoadScore() {
    m_lv_score.clear();
    GM& gm = GM::GetInstance();
    const int top = gm.GetScoreRecord(3);
    m_topCheckPoint = top == 0 ? kBeforeFirstCheckPoint : top;
    for (const TG003& chapter : *m_config_G003) m_lv_score[std::to_string(chapter.ID)] = gm.GetG003ScoreRecord(chapter.ID);
}

// The first request for a chapter scans the whole table and stores the result, even an empty one.
// The index i runs beside the records to pick the matching key. LoadConfig empties this store,
// which ends the life of references returned earlier.
const std::vector<std::string>& M003::GetcheckPointByLv(int lv) const {
    auto found = chapterKeys_.find(lv);
    if (found != chapterKeys_.end()) return found->second;
    std::vector<std::string>& keys = chapterKeys_[lv];
    const auto& all = m_config_G00301->keys();
    std::size_t i = 0;
    for (const TG00301& point : *m_config_G00301) {
        if (point.G003 == lv) keys.push_back(all[i]);
        ++i;
    }
    return keys;
}

int M003::GetCheckPointCount(int lv) const {
    if (lv == 0) return static_cast<int>(m_config_G00301->size());
    return static_cast<int>(GetcheckPointByLv(lv).size());
}

int M003::GetLvCount() const { return static_cast<int>(m_config_G003->size()); }

int M003::GetGameBoxHeight(int lv) const { return GetCheckPointCount(lv) / CHECK_POINT_ROW * CHECK_POINT_CELL_HEIGHT; }

int M003::GetGameBoxHeightEx(int lv) const {
    const int extra = GetCheckPointCount(0) % CHECK_POINT_ROW != 0 ? 2 : 1;
    return (GetCheckPointCount(lv) / CHECK_POINT_ROW + extra) * CHECK_POINT_CELL_HEIGHT;
}

int M003::GetLvBoxHeight() const { return GetLvCount() * LV_CELL_HEIGHT; }

void M003::StartNewGame(const std::string& idx) {
    const TG00301* point = m_config_G00301->find(idx);
    if (!point) return;
    GlobalEventHandle::EmitClickPageButtonHandle("Game03", point->ID);
}

// Sends the same event as a checkpoint; M00301::BoardRecord later tells the two apart by ID.
void M003::StartDaily(int id) { GlobalEventHandle::EmitClickPageButtonHandle("Game03", id); }

void M003::UnlockLv(int lv) { GM::GetInstance().SaveG003ScoreRecord(lv, 0); }

}  // namespace td

// The game-3 board kept in the store: saved with each release, hint and undo,
// resumed at a restart, the win recorded with its last join, and undo.
#include <algorithm>
#include <string>

#include "Configs/Configs.h"
#include "GameManager/GM.h"
#include "GameManager/StoreText.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "games/game3/DailyBoards.h"
#include "games/game3/DailyRecord.h"
#include "games/game3/M00301.h"
#include "games/game3/SavedBoard.h"

namespace td {

void M00301::SaveBoard() {
    SavedBoard s;
    s.board = std::to_string(m_checkPoint);
    s.guide = mask_isInGuide;
    s.won = m_won;
    s.paid = m_paid;
    s.hinted = m_hinted;
    s.lines = SavedBoard::LinesOf(m_maps);
    s.undo = m_undo;
    StoreText::Store().setString(SavedBoard::LOCALDATA_KEY, s.Text());
}

void M00301::ResumeGame(int idx) {
    if (!BoardRecord(idx)) {
        engine::Log::line("M00301: no board for checkpoint " + std::to_string(idx));
        return;
    }
    const auto saved = SavedBoard::Parse(StoreText::Store().getString(SavedBoard::LOCALDATA_KEY, ""));
    if (!saved || saved->board != std::to_string(idx)) {
        StartNewGame(idx);
        return;
    }
    buildBoard(idx);
    if (!SavedBoard::Apply(saved->lines, m_maps)) {
        engine::Log::line("M00301: the saved lines of checkpoint " + std::to_string(idx) + " do not fit its board");
        StartNewGame(idx);
        return;
    }
    // Earlier lines that do not fit the board are no lines to go back to.
    SavedBoard::Cells scratch = m_maps;
    for (const std::string& lines : saved->undo)
        if (SavedBoard::Apply(lines, scratch)) m_undo.push_back(lines);
    for (int c : saved->hinted)
        if (c >= 1 && c <= m_map_config.Target) m_hinted.push_back(c);
    m_won = saved->won;
    m_paid = saved->paid;
    DoReloadMapsHandle.emit();  // the view builds the lines with the board
    if (idx == GUIDE_CHECKPOINT && !m_won && saved->guide >= 0 && saved->guide < 4) StartNoviceGuide(saved->guide);
    else StopNoviceGuide();
    if (m_won && controller) controller->ShowVictory();
}

void M00301::EndTouch() {
    if (!m_touching) return;
    m_touching = false;
    if (m_won) return;  // the win saved the board with its last join
    if (SavedBoard::LinesOf(m_maps) == m_touchLines) return;
    m_undo.push_back(m_touchLines);
    if (m_undo.size() > SavedBoard::MAX_UNDO) m_undo.erase(m_undo.begin());
    SaveBoard();
}

bool M00301::CanUndo() const {
    return !m_undo.empty() && mask_isInGuide == -1 && !m_won && !mask_isVictory && !m_touching;
}

void M00301::Undo() {
    if (!CanUndo()) return;
    auto batch = StoreText::Batch();  // the lines taken back, saved (and a win the hints' lines make)
    const std::string lines = m_undo.back();
    m_undo.pop_back();
    if (!restoreLines(lines)) return;
    for (int c : m_hinted)
        if (!colourDone(c)) drawSolution(c);
    if (!m_won) SaveBoard();
    DoRefreshHandle.emit();
}

bool M00301::restoreLines(const std::string& lines) {
    std::vector<bool> had(cellCount());
    for (int i = 0; i < cellCount(); ++i) had[i] = at(i).per != i;
    if (!SavedBoard::Apply(lines, m_maps)) return false;
    for (int i = 0; i < cellCount(); ++i) {
        const bool has = at(i).per != i;
        if (had[i] && !has) DoRemoveBlockHandle.emit(i);
        else if (!had[i] && has) DoAddBlockHandle.emit(i);
    }
    return true;
}

void M00301::recordWin() {
    auto batch = StoreText::Batch();  // the records, the award and the won board: all of the win or none
    GM& gm = GM::GetInstance();
    const TG00301& config = m_map_config;
    m_paid = 0;
    if (IsDaily()) {
        // Today's board solved today pays once; any other day's pays nothing.
        DailyRecord record = DailyRecord::Load();
        m_paid = record.RecordSolve(*DailyBoards::DayOf(config.ID), StoreText::Now().dayNumber());
        if (m_paid > 0) gm.AddDiamond(m_paid, true);
    } else {
        // Only a checkpoint beyond the record as it stood before this win pays.
        const bool beyond = config.ID > gm.GetScoreRecord(3);
        SaveScore();
        if (beyond) {
            gm.AddDiamond(config.Award, true);
            gm.AddExp(config.Target * EXP_PER_COLOUR);
            m_paid = config.Award;
        }
        // Every checkpoint ID is above 15.
        if (config.ID > 15) gm.SetFirstFinishGame();
    }
    m_won = true;
    m_undo.clear();
    SaveBoard();
}

}  // namespace td

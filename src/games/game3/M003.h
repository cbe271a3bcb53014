#pragma once
// Game 3's chapters and checkpoints behind the selection screen: the two
// tables, the player's progress per chapter, list sizes, and starting a
// checkpoint through the shell.
#include <map>
#include <string>
#include <vector>

#include "Configs/ConfigTable.h"
#include "Configs/Configs.h"
#include "Configs/TG003.h"
#include "Configs/TG00301.h"
#include "engine/core/Event.h"

namespace td {

class G00300;
class G00305;

class M003 {
public:
    static constexpr int CHECK_POINT_ROW = 4;
    static constexpr int CHECK_POINT_CELL_WIDTH = 150;
    static constexpr int CHECK_POINT_CELL_HEIGHT = 150;
    static constexpr int LV_CELL_HEIGHT = 150;

    // The model registers itself as GetInstance() until it is destroyed.
    M003();
    ~M003();
    M003(const M003&) = delete;
    M003& operator=(const M003&) = delete;

    static M003* GetInstance();

    // Unlocks the first chapter, reads the tables and the progress.
    void Start();

    void LoadConfig();
    void LoadScore();
    // The keys of a chapter's checkpoints in table order (kept from the first ask).
    const std::vector<std::string>& GetcheckPointByLv(int lv) const;
    int GetCheckPointCount(int lv) const;  // lv 0: every checkpoint
    int GetLvCount() const;
    static int GetRow(int index) { return index / CHECK_POINT_ROW; }
    static int GetCol(int index) { return index % CHECK_POINT_ROW; }
    int GetGameBoxHeight(int lv) const;
    int GetGameBoxHeightEx(int lv) const;
    int GetLvBoxHeight() const;
    void StartNewGame(const std::string& idx);
    void StartDaily(int id);  // a daily puzzle's board, by its ID
    void UnlockLv(int lv);

    engine::Event<G00300*> DoClickCheckPointHandler;
    engine::Event<G00305*> DoClickLvHandler;
    std::map<std::string, int> m_lv_score;  // chapter ID text -> record
    int m_lv = 0;
    int m_checkPoint = 0;
    int m_topCheckPoint = 30000;
    // The shared tables, read only (the checkpoint table is a megabyte and a half: not copied).
    const ConfigTable<TG003>* m_config_G003 = &Configs::TG003;
    const ConfigTable<TG00301>* m_config_G00301 = &Configs::TG00301;
    int m_gamebox_height = 113;

private:
    mutable std::map<int, std::vector<std::string>> chapterKeys_;
};

}  // namespace td

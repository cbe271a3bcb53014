#pragma once
// The player's profile: diamonds, experience and level, the saved run, scores,
// game-3 chapter progress, skins and first-time flags. Every value lives in the
// local store (written at once on change); a few are mirrored here.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/LocalTime.h"
#include "engine/core/Random.h"

namespace td {

class GM {
public:
    // Value of SaveGame's x / y that means "keep the stored position".
    static constexpr float KEEP_POS = -9999999.0f;

    static GM& GetInstance();

    bool Init();  // SaveInstallTime(), then LoadLocalData()
    void LoadLocalData();

    // In-memory fields only: no store write, no event.
    int Diamond() const { return diamond; }
    void Diamond(int v) { diamond = v; }
    int Lv() const { return lv; }
    void Lv(int v) { lv = v; }
    int Exp() const { return exp; }
    void Exp(int v) { exp = v; }
    int ConsumeCount() const { return m_consumeCount; }
    void ConsumeCount(int v) { m_consumeCount = v; }
    int GameId() const { return m_gameId; }
    void GameId(int v) { m_gameId = v; }
    int SkinID() const { return m_skinID; }
    void SkinID(int v) { m_skinID = v; }

    int AddDiamond(int value, bool isPlayAni);
    int AddDiamondBase(int value);
    void ConsumeGEM(int value);  // callers test isFullGEM first
    bool isFullGEM(int value) const;
    // True when at least one level was gained: the new level and its reward,
    // waiting for the level-up dialog, are stored in one step.
    bool AddExp(int value);
    // The levels whose reward waits for its dialog's OK (a dialog still open,
    // or one the process died with), oldest first.
    std::vector<int> PendingLevelRewards() const;
    // Pays the diamonds of a level whose reward waits, once; false when none waits.
    bool PayLevelReward(int level);

    void ResetConsumeCount() { m_consumeCount = 0; }
    void AddConsumeCount() { ++m_consumeCount; }
    void ResetToNewGame() {}

    bool isSavedGame() const;
    int GetSavedGameID() const;
    void SetSavedGameID(int value);
    std::string GetSavedGameMap() const;
    std::string GetSavedLife() const;
    std::pair<float, float> GetSavedPos() const;
    // Empty texts and KEEP_POS leave the stored value as it is.
    void SaveGame(const std::string& value, const std::string& life, float x, float y);

    void SaveScore(int gameID, int score);
    int GetScore(int gameID) const;
    void SaveScoreRecord(int gameID, int score);
    int GetScoreRecord(int gameID) const;
    void SaveG003ScoreRecord(int LvID, int CheckPoint);
    int GetG003ScoreRecord(int LvID) const;

    bool isFirstGame() const;
    void SetFristGame();
    bool IsFirstFinishGame() const;
    void SetFirstFinishGame();

    int GetLocalSkinID() const;
    void SetLocalSkinID(int id);

    void SaveInstallTime();
    engine::LocalTime GetInstallTime() const;
    bool IsNewUser() const;

    std::vector<int> GetSkinData() const;
    void SetSkinData(int skinID, int status);
    engine::LocalTime GetSkinFreeTime(int skinID) const;
    void SetSkinFreeTime(int skinID, engine::LocalTime time);
    void ResetSkinFreeTime();
    // When the free trial of skinID ends: the first day change on or after
    // four days from its start date.
    engine::LocalTime SkinTrialEnd(int skinID) const;

    bool isFirstShare() const;
    void ResetFirstShare(int value);

    bool IsRandomStatus(int value);

    int diamond = 0;
    int lv = 1;
    int exp = 0;
    int m_consumeCount = 0;
    int m_gameId = 0;
    int m_skinID = 1;
    engine::Random m_random;

    static void ResetForTests();

private:
    GM();
    static inline std::unique_ptr<GM> g_intance;
};

}  // namespace td

#pragma once
// Game 2: the 7 x 5 board of powers of two that hangs from the top. Shots
// land under a column's lowest block; equal neighbours merge into the landed
// block. Rule steps run at once, save, then raise their callbacks; the
// controller moves the board down and animates.
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "games/game1/sDropData.h"
#include "games/game2/IG00201.h"

namespace engine {
class NodeHandle;
class Random;
}  // namespace engine

namespace td {

class GameList;

class M002 {
public:
    static constexpr int CONSTANT_MAP_ROW = 7;
    static constexpr int CONSTANT_MAP_COL = 5;
    static constexpr float CONSTANT_CELL_WIDTH = 110.0f;
    static constexpr float CONSTANT_CELL_HEIGHT = 110.0f;
    static constexpr int BLOOD_SLOT = 2;  // the only incoming slot game 2 uses

    // Uniform integer in [lo, hi], both ends included.
    using Draw = std::function<int(int lo, int hi)>;

    // Every random draw goes through `draw`; when empty, through
    // engine::services().random (a private clock-seeded source when unset).
    // The model registers itself as GetInstance() until it is destroyed.
    explicit M002(Draw draw = {});
    ~M002();
    M002(const M002&) = delete;
    M002& operator=(const M002&) = delete;

    static M002* GetInstance();

    // First frame of the screen: resumes the saved run or sets up an empty board.
    void Start();

    // Board access. Row 0 is the bottom row; blocks hang from row 6.
    static int GetRow(int index) { return index / CONSTANT_MAP_COL; }
    static int GetCol(int index) { return index % CONSTANT_MAP_COL; }
    static int GetIndex(int row, int col) { return col + row * CONSTANT_MAP_COL; }
    static int GetLeftIdx(int index);
    static int GetRightIdx(int index);
    static int GetUpIdx(int index);
    static int GetDownIdx(int index);
    int GetNumber(int row, int col) const { return map[row][col]; }
    int GetNumber(int index) const { return map[GetRow(index)][GetCol(index)]; }
    void setNumber(int row, int col, int value) { map[row][col] = value; }
    void setNumber(int index, int value) { map[GetRow(index)][GetCol(index)] = value; }
    void AddNumber(int index, int value);
    void AddNumber(int row, int col, int value);
    void InitMap();
    int GetMapMaxNumber() const;  // at least 1

    // Rule steps.
    void StartNewGame();
    int AddBock(int col);  // landing row, or -1 when the column is full (or no column)
    int GetBlood() const { return bloodList[BLOOD_SLOT]; }
    void Delete(int index);
    void Delete(const std::vector<int>& list, int index);
    void Down();
    void AutoDelete();
    int AddLife();
    void FillLife();
    std::vector<int> Use(int idx, int id);
    void RandomCoinPosition();
    void FinishGuide();
    std::vector<int> GetDeletList(int idx) const;
    int GetNewBloodNumber();
    int RandomBlood();
    void AddScore(int number);
    void SaveGame();
    void PrintMap(const std::string& tag) const;

    // Tile pool. blockFactory creates a tile from "Prefabs/G00201" when
    // the pool is empty (set by the controller).
    IG00201* CreateBlock(int number, int idx, const engine::NodeHandle& parent);
    void FreeBlock(IG00201* obj);

    // Internal steps, public as the rules name them.
    void LoadMapData();
    void LoadBlood();
    // False, leaving the board empty, when the saved text is not 35 numbers
    // this board can hold (0 or a power of two of at least 2).
    bool LoadLocalData();
    // Slot 2 gets a fresh draw when the saved one is not a number the board can hold.
    void LoadLocalLife();
    void InitBlood();
    void InitNewGame();
    void FillDeleteList(std::vector<int>& list, int idx) const;

    std::string MapText() const;
    std::string BloodText() const;

    int m_score = 0;
    int m_maxScore = 0;
    bool isPlaying = false;
    bool m_isStart = false;
    bool m_isPuase = false;
    bool m_isGameOver = false;
    bool m_isFinishGuide = false;
    int m_coinIndex = -1;
    int m_finishCount = 0;
    engine::Event<IG00201*> DoClickBlock;
    engine::Event<> DoVedioRefresh;
    std::function<void(GameList&)> OnClickReturnHandle;
    engine::Event<> OnRandomCoinHandle;
    std::deque<IG00201*> m_blockPool;
    std::function<IG00201*()> blockFactory;
    std::array<std::array<int, CONSTANT_MAP_COL>, CONSTANT_MAP_ROW> map{};  // [row][col]
    std::vector<int> bloodList;
    int m_curPropId = 0;
    std::vector<int> m_vedioLife{2, 8, 32, 64};
    engine::Event<> DoRefreshHandle;
    engine::Event<const std::vector<int>&, int> DoDeleteHandle;
    engine::Event<const std::vector<sDropData>&, const std::vector<int>&> DoDropHandle;
    engine::Event<> DoNullDelete;
    engine::Event<int> DoCompMaxNumber;

private:
    int draw(int lo, int hi);
    // Closes up a board saved between a merge and its closing up.
    void Settle();

    Draw rd;
    std::unique_ptr<engine::Random> ownRandom_;
    bool restoredRun_ = false;
};

}  // namespace td

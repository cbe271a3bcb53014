#pragma once
// Game 2: the 7 x 5 board of powers of two that hangs from the top. Shots
// land under a column's lowest block; equal neighbours merge into the landed
// block. Rule steps run at once, save, then raise their callbacks; the
// controller moves the board down and animates.
//
// A shot's chain: Shoot (into a column), Land when its flight has been shown
// (the coin is paid, the shot counted, the merge starts); then, until the
// board is quiet, AfterMergeShown once a merge (DoDeleteHandle) has been
// shown, AfterFallShown once a closing up (DoDropHandle) has. A prop: Use,
// then AfterClearShown; the continue: ClearForContinue. The screen calls each
// step when its animation ends, a test harness at once; nothing else knows
// the order. A chain (of a shot that merged, or of a prop) ends with the coin
// roll; a run saved before that roll resumes with AfterFallShown
// (ChainUnfinished), so the draws after a restart are the uninterrupted run's.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/NodeHandle.h"
#include "games/common/CellBoard.h"
#include "games/common/DrawSource.h"
#include "games/common/SavedRun.h"
#include "games/common/sDropData.h"
#include "games/game2/IG00201.h"

namespace td {

class GameList;

// Board access comes from CellBoard, blocks hanging from row 6; the score and
// incoming numbers (SavedRun) are saved under game id 2.
class M002 : public CellBoard<7, 5>, public SavedRun {
public:
    static constexpr float CONSTANT_CELL_WIDTH = 110.0f;
    static constexpr float CONSTANT_CELL_HEIGHT = 110.0f;
    static constexpr int BLOOD_SLOT = 2;  // the only incoming slot game 2 uses
    // The coin's cell in the saved run (-1: none).
    static constexpr const char* LOCALDATA_COINKEY = "LocalData_coin_game02";
    // 1 while the saved run's chain has not made its last step (the coin roll).
    static constexpr const char* LOCALDATA_CHAINKEY = "LocalData_chain_game02";

    using Draw = DrawSource::Draw;

    // Random draws go through the run's DrawSource over `draw`. The model
    // registers itself as GetInstance() until it is destroyed.
    explicit M002(Draw draw = {});
    ~M002();
    M002(const M002&) = delete;
    M002& operator=(const M002&) = delete;

    static M002* GetInstance();

    // First frame of the screen: resumes the saved run or sets up an empty board.
    void Start();

    // The chain of a shot (see above).
    int Shoot(int col);  // the landing cell, or -1 when the column is full (nothing happens)
    // Returns whether the shot landed on the coin (paid; the coin is gone).
    bool Land(int index);
    void AfterMergeShown();
    void AfterFallShown();
    void AfterClearShown();
    // The continue: clears the row of index and the two above it; returns the cleared cells.
    std::vector<int> ClearForContinue(int index);
    // The restored run was saved in the middle of a chain: AfterFallShown goes on with it.
    bool ChainUnfinished() const;

    // Rule steps.
    void StartNewGame();
    int AddBock(int col);  // landing row, or -1 when the column is full (or no column)
    // Where a shot into column col lands: the first empty cell scanning down
    // from the top row; -1 when the column is full (or no column).
    int LandingCell(int col) const;
    // Whether two or more equal neighbours stand on the board.
    bool HasGroup() const;
    int GetBlood() const { return bloodList[BLOOD_SLOT]; }
    void Delete(int index);
    void Delete(const std::vector<int>& list, int index);
    void Down();
    void AutoDelete();
    int AddLife();
    void FillLife();
    // A prop: clears cells; the board then closes up and merges (AfterClearShown).
    std::vector<int> Use(int idx, int id);
    void RandomCoinPosition();
    void FinishGuide();
    std::vector<int> GetDeletList(int idx) const;
    int GetNewBloodNumber();
    int RandomBlood();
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
    void InitNewGame();
    void FillDeleteList(std::vector<int>& list, int idx) const;

    bool isPlaying = false;
    bool m_isStart = false;
    bool m_isPuase = false;
    bool m_isGameOver = false;
    bool m_isFinishGuide = false;
    int m_coinIndex = -1;
    engine::Event<IG00201*> DoClickBlock;
    engine::Event<> DoVedioRefresh;
    std::function<void(GameList&)> OnClickReturnHandle;
    engine::Event<> OnRandomCoinHandle;
    std::deque<engine::NodeHandle> m_blockPool;  // idle views
    std::function<IG00201*()> blockFactory;
    int m_curPropId = 0;
    std::vector<int> m_vedioLife{2, 8, 32, 64};
    engine::Event<> DoRefreshHandle;
    engine::Event<const std::vector<int>&, int> DoDeleteHandle;
    engine::Event<const std::vector<sDropData>&, const std::vector<int>&> DoDropHandle;
    engine::Event<> DoNullDelete;
    engine::Event<int> DoCompMaxNumber;

private:
    // Closes up a board saved between a merge and its closing up.
    void Settle();
    // The coin stays on its column's landing cell as the column closes up.
    void KeepCoinOnLanding();
    // The coin's cell: a random landing cell, or -1 when none is left.
    int DrawCoinCell();
    // The cells of prop id at idx emptied (no closing up) and saved.
    std::vector<int> Clear(int idx, int id);

    bool restoredRun_ = false;
    bool chainOpen_ = false;  // a merge or a prop started a chain whose coin roll is still due
};

}  // namespace td

#pragma once
// Game 1: the 5 x 5 merge board and every rule of it. Each rule step runs to
// its end at once, saves the game, then raises its callbacks; the controller
// animates and calls the next step. The model never waits or animates.
//
// A turn's chain: Place (the next incoming number onto a cell), Land when its
// flight has been shown; then, until the board is quiet, AfterMergeShown
// once a merge (DoDeleteHandle) has been shown, AfterFallShown once a fall
// (DoDropHandle) has, AfterHeartShown once the heart (OnUseHeartHandle) has.
// A prop: Use, then AfterClearShown. The screen calls each step when its
// animation ends, a test harness at once; nothing else knows the order.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/NodeHandle.h"
#include "games/common/CellBoard.h"
#include "games/common/DrawSource.h"
#include "games/common/SavedRun.h"
#include "games/game1/IG00101.h"
#include "games/common/sDropData.h"

namespace td {

class GameList;

// Board access (CellBoard) goes without saving or callbacks; the score and
// incoming numbers (SavedRun) are saved under game id 1.
class M001 : public CellBoard<5, 5>, public SavedRun {
public:
    static constexpr int CONSTANT_CELL_WIDTH = 120;
    static constexpr int CONSTANT_CELL_HEIGHT = 120;

    struct SortMap {
        int idx = 0;
        int number = 0;
        SortMap(int idx, int number) : idx(idx), number(number) {}
    };

    using Draw = DrawSource::Draw;
    // The pending heart's cell in the saved run (-1: none).
    static constexpr const char* LOCALDATA_HEARTKEY = "LocalData_heart_game01";

    // Random draws go through the run's DrawSource over `draw`. The model
    // registers itself as GetInstance() until it is destroyed.
    explicit M001(Draw draw = {});
    ~M001();
    M001(const M001&) = delete;
    M001& operator=(const M001&) = delete;

    static M001* GetInstance();

    // First frame of the screen: loads the saved run or sets up a new one.
    void Start();

    // The chain of a turn (see above).
    int Place(int index);  // returns the number the cell now holds
    void Land(int index);
    void AfterMergeShown();
    void AfterFallShown();
    void AfterHeartShown();
    void AfterClearShown();

    // Rule steps.
    void StartNewGame();
    int GetBlood();
    void Delete(int index);
    // A merge of three or more cells also draws the incoming number it earns
    // (AddLife) and saves it with the board.
    void Delete(const std::vector<int>& list, int index);
    void Down();
    // Whether the board holds a group of three or more (one saved mid-chain).
    bool HasGroup() const;
    void AutoDelete();
    int AddLife();
    void FillLife(bool isNewGame);
    std::vector<int> Use(int idx);  // nothing happens unless a prop 1..3 is armed
    void UseHeart();
    bool IsGameOver() const;
    std::vector<int> GetDeletList(int idx) const;
    int GetNewBloodNumber();
    int RandomBlood();
    void SaveGame();
    void PrintMap() const;

    // Block view pool. blockFactory creates a view from "Prefabs/G00101"
    // when the pool is empty (set by the controller).
    IG00101* CreateBlock(int number, int idx, const engine::NodeHandle& parent);
    void FreeBlock(IG00101* obj);

    // Internal steps, public as the rules name them.
    void LoadMapData();
    void LoadBlood();
    // False, leaving the board empty, when the saved text is not 25 integers.
    bool LoadLocalData();
    void LoadLocalLife();
    void InitNewGame();
    void RandomNewGameNumber(int row, int col);
    void FillDeleteList(std::vector<int>& list, int idx) const;
    void OnRandomHeart(int idx);

    bool isPlaying = false;
    engine::Event<IG00101*> DoClickBlock;
    engine::Event<> DoFillLife;
    std::function<void()> OnRandomHeartHandle;
    std::function<void(int)> OnUseHeartHandle;
    std::function<void(GameList&)> OnClickReturnHandle;
    std::deque<engine::NodeHandle> m_blockPool;  // idle views
    std::function<IG00101*()> blockFactory;
    int m_curPropId = 0;
    int m_heartIndex = -1;
    engine::Event<> DoRefreshHandle;
    engine::Event<const std::vector<int>&, int> DoDeleteHandle;
    engine::Event<const std::vector<sDropData>&, const std::vector<int>&> DoDropHandle;
    engine::Event<int> DoCompMaxNumber;

private:
    // Gravity and refill without callbacks, for a board saved mid-step.
    void Settle();
    // The run, with `pendingHeart` as its heart (-1: none).
    void SaveBoard(int pendingHeart);

    bool restoredRun_ = false;  // Start() found a saved run it could read
};

}  // namespace td

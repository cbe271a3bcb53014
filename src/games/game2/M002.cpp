/*
 * Works on three pieces of shared state: the grid, the incoming slot and the coin cell. Start
 * restores them or sets them up afresh, and from then on a shot or a cleared prop changes the grid
 * and saves it before listeners hear of the change. The merge steps form a loop: Delete empties
 * cells, Down closes the gaps and AutoDelete looks for the next group, until none is left and
 * RandomCoinPosition ends the chain. The loop advances only through the After... calls, so the
 * grid is already ahead of what an event's listener has yet to show.
 */
#include "games/game2/M002.h"

#include <algorithm>
#include <bit>
#include <string>
#include <utility>

#include "Configs/Configs.h"
#include "GameManager/Constant.h"
#include "GameManager/GM.h"
#include "GameManager/StoreText.h"
#include "engine/core/Log.h"
#include "games/common/ViewPool.h"
#include "games/common/WeightedLife.h"
#include "games/common/BoardText.h"

namespace td {
namespace {

M002* g_instance = nullptr;

constexpr int kRows = M002::CONSTANT_MAP_ROW;
constexpr int kCols = M002::CONSTANT_MAP_COL;
constexpr int kCells = kRows * kCols;
constexpr int kTopRow = kRows - 1;
constexpr int kTaskMaxNumber = 100104;

// Tiles double at each merge, so no real run comes near this; merges stop
// here, and a saved tile or incoming number above it is damage.
constexpr int kMaxTile = 1 << 20;

// The range test comes first, so a negative number never reaches the unsigned cast. 1 is refused
// although it has a single bit, and 6 is refused because it has two.
bool isTile(int v) { return v >= 2 && v <= kMaxTile && std::has_single_bit(static_cast<unsigned>(v)); }

}  // namespace

M002::M002(Draw source) : SavedRun(2, std::move(source)) { g_instance = this; }

M002::~M002() {
    // A newer model may have registered itself in the meantime; its registration must survive the
    // destruction of this one.
    if (g_instance == this) g_instance = nullptr;
}

M002* M002::GetInstance() { return g_instance; }

void M002::Start() {
    auto batch = StoreText::Batch();
    LoadScores();
    // Read before the two loads: the flag decides whether a save is resumed and whether AddLife
    // draws. LoadMapData must also precede LoadBlood, which reads restoredRun_.
    m_isFinishGuide = StoreText::GetInt(Constant::LOCAL_DATA_GUIDE_GAME02, 0, 0, 1) == 1;
    LoadMapData();
    LoadBlood();
    SaveGame();
    GM::GetInstance().SetSavedGameID(2);
}

// ---- new game, saving, restoring ----

void M002::StartNewGame() {
    auto batch = StoreText::Batch();
    BeginNewRun();
    m_isStart = m_isPuase = m_isGameOver = false;
    m_coinIndex = -1;
    chainOpen_ = false;
    m_isFinishGuide = StoreText::GetInt(Constant::LOCAL_DATA_GUIDE_GAME02, 0, 0, 1) == 1;
    InitMap();
    InitNewGame();
    FillLife();
    SaveGame();
    DoRefreshHandle.emit();
}

void M002::LoadMapData() {
    InitMap();
    const bool saved = GM::GetInstance().isSavedGame() && m_isFinishGuide;
    if (saved) LoadSavedDraws();
    restoredRun_ = saved && LoadLocalData();
    if (!restoredRun_) {
        m_score = 0;  // a new run, whatever the score slot held
        InitMap();
        InitNewGame();
    }
}

void M002::LoadBlood() {
    if (!restoredRun_) {
        FillLife();
        return;
    }
    InitBlood();
    LoadLocalLife();
}

bool M002::LoadLocalData() {
    const auto values = BoardText::Parse(GM::GetInstance().GetSavedGameMap(), kCells);
    // The whole text is checked before a cell is written, so a damaged save can't leave a
    // half-filled board.
    const bool showable = values && std::all_of(values->begin(), values->end(), [](int v) { return v == 0 || isTile(v); });
    if (!showable) {
        engine::Log::line("M002: saved board is damaged, starting a new game");
        return false;
    }
    for (int i = 0; i < kCells; ++i) setNumber(i, (*values)[i]);
    // Must come before the coin is placed, because the landing cells depend on closed-up columns.
    Settle();
    m_coinIndex = StoreText::GetInt(LOCALDATA_COINKEY, -1, -1, kCells - 1);
    KeepCoinOnLanding();
    chainOpen_ = StoreText::GetInt(LOCALDATA_CHAINKEY, 0, 0, 1) == 1;
    return true;
}

void M002::LoadLocalLife() {
    LoadSavedLife();
    if (!isTile(bloodList[BLOOD_SLOT])) FillLife();
}

// Packs each column against row 6 without events. k never drops below r, so no unread tile is
// overwritten. With 4 in row 6 and 2 in row 4, the 2 moves to row 5 and rows 4 to 0 are zeroed.
void M002::Settle() {
    for (int c = 0; c < kCols; ++c) {
        int k = kTopRow;
        for (int r = kTopRow; r >= 0; --r)
            if (map[r][c] != 0) map[k--][c] = map[r][c];
        for (; k >= 0; --k) map[k][c] = 0;
    }
}

void M002::InitNewGame() {
    // The draws stay on the run's source so that a seed replays a game.
    GM::GetInstance().SaveGame("", "", 0, 0);
}

void M002::SaveGame() {
    auto batch = StoreText::Batch();
    SaveRun(MapText());
    StoreText::Store().setInt(LOCALDATA_COINKEY, m_coinIndex);
    StoreText::Store().setInt(LOCALDATA_CHAINKEY, chainOpen_ ? 1 : 0);
}

void M002::KeepCoinOnLanding() {
    // Only the coin's column matters here. If that column is full, the result is -1 and the coin
    // is gone unpaid.
    if (m_coinIndex >= 0) m_coinIndex = LandingCell(GetCol(m_coinIndex));
}

void M002::PrintMap(const std::string& tag) const {
    const std::string rule(24, '-');
    engine::Log::line(tag + ":" + rule);
    LogRows();
    engine::Log::line(rule);
}

// ---- the chain of a shot ----

int M002::Shoot(int col) {
    // Places the current number, so it must run before AddLife replaces that number.
    const int row = AddBock(col);
    if (row < 0) return -1;
    AddLife();
    isPlaying = true;
    return GetIndex(row, col);
}

bool M002::Land(int index) {
    // The landing, its coin and the merge it starts are one saved step.
    auto batch = StoreText::Batch();
    // Cleared before Delete, which sets it again if the landing starts a merge.
    isPlaying = false;
    const bool coin = index == m_coinIndex;
    if (coin) {
        GM::GetInstance().AddDiamond(1, true);
        m_coinIndex = -1;
    }
    CountShot();
    Delete(index);
    return coin;
}

void M002::AfterMergeShown() { Down(); }

void M002::AfterFallShown() {
    // Stays false if AutoDelete finds no group, which lets play go on; a further merge sets it
    // again.
    isPlaying = false;
    AutoDelete();
}

void M002::AfterClearShown() {
    m_isPuase = false;
    Down();
}

std::vector<int> M002::ClearForContinue(int index) { return Clear(index, 2); }

// A run saved by an older version knows no open chain, only a group still standing.
bool M002::ChainUnfinished() const { return chainOpen_ || HasGroup(); }

// ---- shots, groups and merges ----

int M002::LandingCell(int col) const {
    if (col < 0 || col >= kCols) return -1;
    for (int r = kTopRow; r >= 0; --r)
        if (map[r][col] == 0) return GetIndex(r, col);
    return -1;
}

int M002::AddBock(int col) {
    const int cell = LandingCell(col);
    if (cell < 0) return -1;
    setNumber(cell, GetBlood());
    return GetRow(cell);
}

bool M002::HasGroup() const {
    for (int i = 0; i < kCells; ++i)
        if (GetDeletList(i).size() >= 2) return true;
    return false;
}

std::vector<int> M002::GetDeletList(int idx) const {
    std::vector<int> list;
    FillDeleteList(list, idx);
    return list;
}

// An empty cell is in no group.
void M002::FillDeleteList(std::vector<int>& list, int idx) const {
    // HasGroup and AutoDelete ask about every cell, so without this test neighbouring zeros would
    // count as a group.
    if (GetNumber(idx) != 0) FillEqualGroup(list, idx);
}

void M002::Delete(int index) {
    if (GetNumber(index) <= 0) {
        Down();
        return;
    }
    Delete(GetDeletList(index), index);
}

void M002::Delete(const std::vector<int>& list, int index) {
    auto batch = StoreText::Batch();  // the merge's credits and the board: one saved state
    // A lone tile ends the shot here: chainOpen_ is not set and no coin roll follows.
    if (list.size() < 2) {
        SaveGame();
        DoNullDelete.emit();
        return;
    }
    isPlaying = true;
    chainOpen_ = true;
    const int k = static_cast<int>(list.size());
    // Half the group size, rounded up, is the number of doublings: 2 tiles give 1, 3 or 4 give 2,
    // 5 give 3. Three 4s become 4 << 2 = 16.
    const int d = k - k / 2;
    // Shifted as long long so that the cap is applied before anything can overflow. The loop below
    // therefore sees the new value at index and the old one elsewhere.
    setNumber(index, static_cast<int>(std::min<long long>(static_cast<long long>(GetNumber(index)) << d, kMaxTile)));
    for (int m : list) {
        const int n = GetNumber(m);
        if (m == index) {
            // Tiles are powers of two, so 128 is the smallest that can raise the event.
            if (RecordTarget(n, kTaskMaxNumber, Constant::CONSATNT_ACHIVE_TYPE_6) && n >= 65) DoCompMaxNumber.emit(n);
        } else {
            // The exponent of the tile: 8 has bit width 4, so p is 3 and the second argument 6.
            const int p = std::bit_width(static_cast<unsigned>(n)) - 1;
            CreditMerged(p, 2 * p);
            setNumber(m, 0);
        }
    }
    SaveGame();
    DoDeleteHandle.emit(list, index);
}

void M002::Down() {
    std::vector<sDropData> moves;
    for (int c = 0; c < kCols; ++c) {
        int target = kTopRow;
        for (int r = kTopRow; r >= 0; --r) {
            if (map[r][c] == 0) continue;
            // Only tiles that really move are reported. With tiles in rows 6 and 3, the first
            // stays and the second yields the pair row 3 to row 5.
            if (r != target) {
                map[target][c] = map[r][c];
                map[r][c] = 0;
                moves.emplace_back(GetIndex(r, c), GetIndex(target, c));
            }
            --target;
        }
    }
    KeepCoinOnLanding();
    SaveGame();
    // Raised even with no moves, since the chain waits for AfterFallShown either way.
    DoDropHandle.emit(moves, {});
}

void M002::AutoDelete() {
    for (int index = kCells - 1; index >= 0; --index) {
        const auto group = GetDeletList(index);
        if (group.size() >= 2) {
            // One group at a time: the rest must wait, as this merge and its fall can change the
            // neighbours.
            Delete(group, index);
            return;
        }
    }
    RandomCoinPosition();
}

// ---- coin ----

// The chain's last step. Saved whether or not a coin comes, so that the run's
// draws go on after a restart where they stopped.
void M002::RandomCoinPosition() {
    auto batch = StoreText::Batch();
    chainOpen_ = false;
    bool placed = false;
    // With a coin already out, the test stops before drawing, so no random number is used up.
    // Otherwise 70 to 99 brings a coin, 30 values out of 99.
    if (m_coinIndex < 0 && draw(1, 99) >= 70) {
        m_coinIndex = DrawCoinCell();
        placed = m_coinIndex >= 0;
    }
    SaveGame();
    if (placed) OnRandomCoinHandle.emit();
}

int M002::DrawCoinCell() {
    std::vector<int> candidates;
    for (int c = 0; c < kCols; ++c)
        if (const int cell = LandingCell(c); cell >= 0) candidates.push_back(cell);
    // Also keeps the draw below from getting an upper bound of -1.
    if (candidates.empty()) return -1;
    return candidates[draw(0, static_cast<int>(candidates.size()) - 1)];
}

// ---- incoming number ----

int M002::RandomBlood() { return DrawWeightedLife(Configs::TLifes2, draw); }

int M002::GetNewBloodNumber() {
    int v = 0;
    // A 0 would mean an empty cell once shot, so it is drawn again.
    while ((v = RandomBlood()) == 0) {
    }
    return v;
}

void M002::FillLife() {
    InitBlood();
    AddLife();
}

int M002::AddLife() {
    // During the guide the number is a fixed 2 and no draw is spent.
    bloodList[BLOOD_SLOT] = m_isFinishGuide ? GetNewBloodNumber() : 2;
    return BLOOD_SLOT;
}

void M002::FinishGuide() {
    m_isFinishGuide = true;
    StoreText::Store().setInt(Constant::LOCAL_DATA_GUIDE_GAME02, 1);
}

// ---- props ----

std::vector<int> M002::Use(int idx, int id) {
    auto batch = StoreText::Batch();
    // Set before Clear, whose save has to include it.
    chainOpen_ = true;
    return Clear(idx, id);
}

std::vector<int> M002::Clear(int idx, int id) {
    std::vector<int> cleared;
    const int row = GetRow(idx);
    auto clear = [&](int r, int c) {
        map[r][c] = 0;
        cleared.push_back(GetIndex(r, c));
    };
    switch (id) {
        case 3: {
            // Copied first, because the tapped cell itself is zeroed during the scan.
            const int v = GetNumber(idx);
            for (int c = 0; c < kCols; ++c)
                for (int r = 0; r < kRows; ++r)
                    if (map[r][c] == v) clear(r, c);
            break;
        }
        case 2:
            // The bound stops at the top row: row 2 clears 2, 3 and 4, row 5 clears 5 and 6, row 6
            // only itself. Empty cells in these rows are returned too.
            for (int r = row; r < std::min(row, kRows - 3) + 3; ++r)
                for (int c = 0; c < kCols; ++c) clear(r, c);
            break;
        case 1:
            clear(row, GetCol(idx));
            break;
    }
    // Gaps may still stand in the column, so this cell can be provisional; Down places the coin
    // again after closing them.
    KeepCoinOnLanding();
    SaveGame();
    return cleared;
}

// ---- tile pool ----

IG00201* M002::CreateBlock(int number, int idx, const engine::NodeHandle& parent) {
    return TakeView(m_blockPool, blockFactory, number, idx, parent);
}

void M002::FreeBlock(IG00201* obj) {
    obj->SetActive(false);
    // A view still moving when reused would be pulled away from its new cell.
    obj->StopMoves();
    KeepView(m_blockPool, obj);
}

}  // namespace td

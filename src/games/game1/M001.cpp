#include "games/game1/M001.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "Configs/Configs.h"
#include "GameManager/AchiveData.h"
#include "GameManager/Constant.h"
#include "GameManager/GM.h"
#include "GameManager/SoundHook.h"
#include "GameManager/StoreText.h"
#include "engine/core/Log.h"
#include "games/common/ViewPool.h"
#include "games/common/WeightedLife.h"
#include "games/common/BoardText.h"

namespace td {
namespace {

M001* g_instance = nullptr;

constexpr int kCells = M001::CONSTANT_MAP_ROW * M001::CONSTANT_MAP_COL;
constexpr int kTaskMaxNumber = 100103;
// Numbers grow by one a merge, so no real run comes near this; a saved number
// above it is damage, and keeping it would overflow the sums of a placement.
constexpr int kMaxSavedNumber = 1 << 20;
// The lowest incoming number the table offers and the views can show.
constexpr int kMinIncoming = -2;

// The first board a new player sees: no group of three, and a 1 dropped on
// cell 12 turns it into a 2 joining five other 2s. Row 0 (bottom) first.
constexpr std::array<int, kCells> kGuideBoard{
    4, 1, 1, 5, 5,  //
    1, 3, 2, 4, 2,  //
    3, 2, 1, 2, 1,  //
    3, 2, 1, 2, 3,  //
    5, 4, 5, 3, 2,
};

}  // namespace

M001::M001(Draw source) : SavedRun(1, std::move(source)) { g_instance = this; }

M001::~M001() {
    if (g_instance == this) g_instance = nullptr;
}

M001* M001::GetInstance() { return g_instance; }

void M001::Start() {
    auto batch = StoreText::Batch();
    LoadScores();
    LoadMapData();
    LoadBlood();
    SaveGame();
    GM::GetInstance().SetSavedGameID(1);
}

// ---- new game, saving, restoring ----

void M001::StartNewGame() {
    auto batch = StoreText::Batch();
    BeginNewRun();
    m_heartIndex = -1;
    InitMap();
    InitNewGame();
    FillLife(true);
    SaveGame();
    DoRefreshHandle.emit();
}

void M001::LoadMapData() {
    InitMap();
    m_heartIndex = -1;
    const bool saved = GM::GetInstance().isSavedGame();
    if (saved) LoadSavedDraws();  // before a board saved mid-step is refilled
    restoredRun_ = saved && LoadLocalData();
    if (!restoredRun_) {
        m_score = 0;  // a new run, whatever the score slot held
        InitMap();
        InitNewGame();
    }
}

void M001::LoadBlood() {
    if (!restoredRun_) {
        FillLife(true);
        return;
    }
    InitBlood();
    LoadLocalLife();
}

bool M001::LoadLocalData() {
    const auto values = BoardText::Parse(GM::GetInstance().GetSavedGameMap(), kCells);
    // A merge keeps its target cell, so a saved board always holds a number.
    const auto outOfRange = [](int v) { return v > kMaxSavedNumber; };
    const auto filled = [](int v) { return v > 0; };
    if (!values || std::any_of(values->begin(), values->end(), outOfRange) ||
        std::none_of(values->begin(), values->end(), filled)) {
        engine::Log::line("M001: saved board is damaged, starting a new game");
        return false;
    }
    for (int i = 0; i < kCells; ++i) setNumber(i, std::max(0, (*values)[i]));
    Settle();
    // A heart rolled by a merge is applied at the end of its chain.
    m_heartIndex = StoreText::GetInt(LOCALDATA_HEARTKEY, -1, -1, kCells - 1);
    return true;
}

void M001::LoadLocalLife() {
    LoadSavedLife();
    // A damaged slot (out of the offered range) counts as empty, and the
    // filled slots close up to the front as every later step expects.
    for (int& v : bloodList)
        if (v < kMinIncoming || v > kMaxSavedNumber) v = 0;
    std::stable_partition(bloodList.begin(), bloodList.end(), [](int v) { return v != 0; });
}

void M001::Settle() {
    for (int c = 0; c < CONSTANT_MAP_COL; ++c) {
        int k = 0;
        for (int r = 0; r < CONSTANT_MAP_ROW; ++r)
            if (map[r][c] != 0) map[k++][c] = map[r][c];
        for (; k < CONSTANT_MAP_ROW; ++k) map[k][c] = draw(1, 5);
    }
}

void M001::InitNewGame() {
    const int guideDone = StoreText::GetInt(Constant::LOCAL_DATA_GUIDE_GAME0102, 0, 0, 1);
    if (guideDone == 0) {
        for (int i = 0; i < kCells; ++i) setNumber(i, kGuideBoard[i]);
        return;
    }
    // The run's draws stay on the injected source so that a seed replays a
    // whole game; a fresh clock-seeded source would break that.
    for (int i = 0; i < kCells; ++i) RandomNewGameNumber(GetRow(i), GetCol(i));
}

void M001::RandomNewGameNumber(int row, int col) {
    do {
        map[row][col] = draw(1, 5);
    } while (GetDeletList(GetIndex(row, col)).size() > 2);
}

void M001::SaveGame() { SaveBoard(m_heartIndex); }

void M001::SaveBoard(int pendingHeart) {
    auto batch = StoreText::Batch();
    SaveRun(MapText());
    StoreText::Store().setInt(LOCALDATA_HEARTKEY, pendingHeart);
}

void M001::PrintMap() const {
    LogRows();
    engine::Log::line(std::string(24, '-'));
}

// ---- the chain of a turn ----

int M001::Place(int index) {
    AddNumber(index, GetBlood());
    isPlaying = true;
    return GetNumber(index);
}

void M001::Land(int index) {
    // The landing, the merge it starts and the shot's daily count are one saved step.
    auto batch = StoreText::Batch();
    isPlaying = false;
    Delete(index);
    CountShot();
}

void M001::AfterMergeShown() { Down(); }

void M001::AfterFallShown() {
    isPlaying = false;
    AutoDelete();
}

void M001::AfterHeartShown() {
    m_heartIndex = -1;
    AutoDelete();
}

void M001::AfterClearShown() {
    Down();
    m_curPropId = 0;
}

// ---- groups and merges ----

std::vector<int> M001::GetDeletList(int idx) const {
    std::vector<int> list;
    FillDeleteList(list, idx);
    return list;
}

void M001::FillDeleteList(std::vector<int>& list, int idx) const { FillEqualGroup(list, idx); }

void M001::Delete(int index) {
    if (GetNumber(index) <= 0) {
        Down();
        return;
    }
    Delete(GetDeletList(index), index);
}

void M001::Delete(const std::vector<int>& list, int index) {
    auto batch = StoreText::Batch();  // the merge's credits and the board: one saved state
    if (list.size() <= 2) {
        SaveGame();
        return;
    }
    isPlaying = true;
    AddNumber(index, 1);
    for (int m : list) {
        const int n = GetNumber(m);
        if (m == index) {
            if (RecordTarget(n, kTaskMaxNumber, Constant::CONSATNT_ACHIVE_TYPE_3) && n >= 6) DoCompMaxNumber.emit(n);
        } else {
            CreditMerged(n, n);
            setNumber(m, 0);
        }
    }
    OnRandomHeart(index);
    // The incoming number the merge earns is saved with it: a crash during the
    // merge animation must not lose it, nor draw it anew on restart.
    AddLife();
    SaveGame();
    DoDeleteHandle.emit(list, index);
}

void M001::Down() {
    std::vector<sDropData> moves;
    std::vector<int> refills;
    for (int c = 0; c < CONSTANT_MAP_COL; ++c) {
        int k = 0;
        for (int r = 0; r < CONSTANT_MAP_ROW; ++r) {
            if (map[r][c] == 0) continue;
            if (r != k) {
                map[k][c] = map[r][c];
                map[r][c] = 0;
                moves.emplace_back(GetIndex(r, c), GetIndex(k, c));
            }
            ++k;
        }
        for (; k < CONSTANT_MAP_ROW; ++k) {
            map[k][c] = draw(1, 5);
            refills.push_back(GetIndex(k, c));
        }
    }
    SaveGame();
    DoDropHandle.emit(moves, refills);
}

bool M001::HasGroup() const {
    for (int index = 0; index < kCells; ++index)
        if (GetDeletList(index).size() >= 3) return true;
    return false;
}

void M001::AutoDelete() {
    for (int index = kCells - 1; index >= 0; --index) {
        const auto group = GetDeletList(index);
        if (group.size() >= 3) {
            Delete(group, index);
            return;
        }
    }
    UseHeart();
}

// ---- hearts ----

void M001::OnRandomHeart(int idx) {
    if (m_heartIndex != -1) return;
    if (draw(1, 99) < 97) return;
    m_heartIndex = idx;
    if (OnRandomHeartHandle) OnRandomHeartHandle();
}

void M001::UseHeart() {
    if (m_heartIndex == -1) return;
    std::vector<SortMap> cells;
    cells.reserve(kCells);
    for (int i = 0; i < kCells; ++i) cells.emplace_back(i, GetNumber(i));
    std::stable_sort(cells.begin(), cells.end(), [](const SortMap& a, const SortMap& b) { return a.number < b.number; });
    const int idx = cells.front().idx;
    AddNumber(idx, 1);
    // Saved at once and spent, so that a crash during the heart animation
    // keeps the bonus and never pays it twice.
    SaveBoard(-1);
    if (OnUseHeartHandle) OnUseHeartHandle(idx);
}

// ---- incoming numbers ----

int M001::RandomBlood() { return DrawWeightedLife(Configs::TLifes, draw); }

int M001::GetNewBloodNumber() {
    int v = 0;
    while ((v = RandomBlood()) == 0) {
    }
    return v;
}

void M001::FillLife(bool isNewGame) {
    InitBlood();
    for (int& slot : bloodList) slot = isNewGame ? 1 : GetNewBloodNumber();
    SaveGame();
}

int M001::AddLife() {
    const auto it = std::find(bloodList.begin(), bloodList.end(), 0);
    if (it == bloodList.end()) return -1;
    *it = GetNewBloodNumber();
    return static_cast<int>(it - bloodList.begin());
}

int M001::GetBlood() {
    if (IsGameOver()) return 0;
    const int v = bloodList.front();
    std::rotate(bloodList.begin(), bloodList.begin() + 1, bloodList.end());
    bloodList.back() = 0;
    return v;
}

bool M001::IsGameOver() const {
    return std::all_of(bloodList.begin(), bloodList.end(), [](int v) { return v == 0; });
}

// ---- props ----

std::vector<int> M001::Use(int idx) {
    if (m_curPropId < 1 || m_curPropId > 3) return {};
    auto batch = StoreText::Batch();  // the price, the count and the board
    GM::GetInstance().ConsumeGEM(Constant::COMMON_CONFIG_PROP[m_curPropId - 1]);
    std::vector<int> cleared;
    const int row = GetRow(idx), col = GetCol(idx);
    auto clear = [&](int i) {
        setNumber(i, 0);
        if (std::find(cleared.begin(), cleared.end(), i) == cleared.end()) cleared.push_back(i);
    };
    const char* sound = nullptr;
    switch (m_curPropId) {
        case 3: {
            const int v = GetNumber(idx);
            for (int c = 0; c < CONSTANT_MAP_COL; ++c)
                for (int r = 0; r < CONSTANT_MAP_ROW; ++r)
                    if (map[r][c] == v) clear(GetIndex(r, c));
            sound = "sound_eff_item_star";
            break;
        }
        case 2:
            for (int c = 0; c < CONSTANT_MAP_COL; ++c) clear(GetIndex(row, c));
            for (int r = 0; r < CONSTANT_MAP_ROW; ++r) clear(GetIndex(r, col));
            sound = "sound_eff_item_hammer";
            break;
        default:
            clear(idx);
            sound = "sound_eff_item_bomb";
            break;
    }
    SoundHook::Play(sound);
    AchiveData::GetInstance().Add(Constant::CONSATNT_ACHIVE_TYPE_4, 1, true);
    SaveGame();
    return cleared;
}

// ---- block view pool ----

IG00101* M001::CreateBlock(int number, int idx, const engine::NodeHandle& parent) {
    return TakeView(m_blockPool, blockFactory, number, idx, parent);
}

void M001::FreeBlock(IG00101* obj) {
    obj->SetActive(false);
    obj->StopMoves();
    obj->RemoveClick();
    obj->StopFade();
    KeepView(m_blockPool, obj);
}

}  // namespace td

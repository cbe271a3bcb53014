/*
 * Keeps the player's profile in the local store, with diamonds, level, experience, game id and
 * skin id mirrored in fields. Init() must run before those fields are used, since a new instance
 * holds only defaults. Setters write the store, and several then emit a GlobalEventHandle event so
 * that listeners read the new state. Changes that belong together, such as a level and its waiting
 * reward, share one store batch. Scores, skin states and trial dates are comma-separated lists
 * that are read, changed and written back whole, with ids counted from 1.
 */
#include "GameManager/GM.h"

#include <algorithm>
#include <climits>
#include <limits>

#include "Configs/Configs.h"
#include "GameManager/AchiveData.h"
#include "GameManager/Constant.h"
#include "GameManager/GlobalEventHandle.h"
#include "GameManager/Saturating.h"
#include "GameManager/StoreText.h"
#include "engine/core/Services.h"
#include "engine/store/KeyValueStore.h"

namespace td {
namespace {
using C = Constant;

constexpr const char* SCORE_DEFAULT = "0,0,0";
const std::vector<int> SKIN_DATA_DEFAULT{0, 1};
constexpr std::size_t SKIN_COUNT = 2;
constexpr int SKIN_STATUS_MAX = 2;  // 0 owned, 1 locked, 2 free trial
constexpr int FINISH_COUNT_MAX = 10;

// A score list: every score from 0; the default when damaged.
std::vector<int> readScores(const char* key) { return StoreText::GetIntList(key, SCORE_DEFAULT, 0, INT_MAX); }


// Cuts surplus entries off a stored list before it is written back; a shorter list is returned
// unchanged.
std::vector<int> firstParts(std::vector<int> list, std::size_t n) {
    if (list.size() > n) list.resize(n);
    return list;
}

// Trial start dates, one per skin; nothing stands for "no trial" ("-1").
// A damaged entry reads as no trial; a list too short to hold every skin
// reads as the default.
std::vector<std::optional<engine::LocalTime>> readSkinFreeTimes() {
    std::vector<std::optional<engine::LocalTime>> out;
    for (const std::string& part : StoreText::Split(StoreText::Store().getString(C::LOCAL_DATA_SKIN_FREE_TIME, "-1,-1"), ','))
        out.push_back(StoreText::ParseDate(part));
    // One missing entry discards the dates that were read, so callers can index every skin.
    if (out.size() < SKIN_COUNT) out.assign(SKIN_COUNT, std::nullopt);
    return out;
}

// Draws from the engine's random service when there is one, so a repeatable service gives a
// repeatable sequence; otherwise the clock's seconds are used. It runs when GetInstance() first
// builds the object, so the service has to be set by then.
std::uint64_t randomSeed() {
    if (engine::Random* r = engine::services().random) return static_cast<std::uint64_t>(r->range(0, 0x7fffffff));
    return static_cast<std::uint64_t>(StoreText::Now().seconds());
}
}  // namespace

GM::GM() : m_random(randomSeed()) {}

GM& GM::GetInstance() {
    if (!g_intance) g_intance.reset(new GM());
    return *g_intance;
}

// The next GetInstance() builds a new object with default fields, so references to the old one
// become invalid and Init() has to run again.
void GM::ResetForTests() { g_intance.reset(); }

bool GM::Init() {
    SaveInstallTime();
    LoadLocalData();
    return true;
}

// PendingLevelRewards() filters by lv, so before this load, with lv still 1, it would hide every
// waiting level. The consume count is not stored and stays as it is.
void GM::LoadLocalData() {
    diamond = StoreText::GetInt(C::LOCAL_DATA_DIAMOND, 0, 0, INT_MAX);
    // The level rule stops at CONSTANT_MAXLV, the level table's last row.
    lv = StoreText::GetInt(C::LOCAL_DATA_LV, 1, 1, C::CONSTANT_MAXLV);
    exp = StoreText::GetInt(C::LOCAL_DATA_EXP, 0, 0, INT_MAX);
    m_gameId = GetSavedGameID();
    m_skinID = GetLocalSkinID();
}

// The event carries the requested value, even if the balance stopped at its limit.
// AddDiamondBase() makes the same change without telling listeners.
int GM::AddDiamond(int value, bool isPlayAni) {
    AddDiamondBase(value);
    GlobalEventHandle::EmitGetDiamondHandle(value, isPlayAni);
    return diamond;
}

int GM::AddDiamondBase(int value) {
    diamond = SaturatingAdd(diamond, value);
    StoreText::Store().setInt(C::LOCAL_DATA_DIAMOND, diamond);
    return diamond;
}

void GM::ConsumeGEM(int value) {
    // Widened before the sign change because the negative of the smallest int does not fit in an
    // int.
    diamond = SaturatingAdd(diamond, -static_cast<long long>(value));
    StoreText::Store().setInt(C::LOCAL_DATA_DIAMOND, diamond);
    GlobalEventHandle::EmitConsumeDiamondHandle(value);
}

bool GM::isFullGEM(int value) const { return value <= diamond; }

// Experience counts from the current level, and a level is gained only when it exceeds the row's
// Exp; an equal amount stays. With rows of 100 and 150, level 1 and 260 experience: 260 - 100 =
// 160 gives level 2, 160 - 150 = 10 gives level 3, and the loop ends if 10 is within that row.
bool GM::AddExp(int value) {
    auto& s = StoreText::Store();
    auto batch = StoreText::Batch();  // the experience, the levels and their chain count
    exp = SaturatingAdd(exp, value);
    if (lv >= C::CONSTANT_MAXLV) {
        lv = C::CONSTANT_MAXLV;
        // Holding experience at the top row's value also makes the test below return false, so a
        // capped player gains no level.
        if (const TPlayer* top = Configs::TPlayers.find(C::CONSTANT_MAXLV); top && exp > top->Exp) exp = top->Exp;
    }
    s.setInt(C::LOCAL_DATA_EXP, exp);
    // Listeners first hear false, while exp still holds the whole gain; a level-up sends a second
    // event with true once exp and lv are final.
    GlobalEventHandle::EmitAddExpHandle(false);

    const TPlayer* row = Configs::TPlayers.find(lv);
    if (!row) return false;
    int need = row->Exp;
    if (exp <= need) return false;
    do {
        exp -= need;
        lv += 1;
        AchiveData::GetInstance().Add(C::CONSATNT_ACHIVE_TYPE_1, 1, true);
        if (lv >= C::CONSTANT_MAXLV) {
            // One large gain must not carry the level past the cap.
            if (const TPlayer* top = Configs::TPlayers.find(C::CONSTANT_MAXLV); top && exp > top->Exp) exp = top->Exp;
            break;
        }
        // If the table has no row for the new level, the previous requirement stays in force.
        if (const TPlayer* next = Configs::TPlayers.find(lv)) need = next->Exp;
    } while (exp > need);
    s.setInt(C::LOCAL_DATA_EXP, exp);
    s.setInt(C::LOCAL_DATA_LV, lv);
    // lv is already raised here, so the filter in PendingLevelRewards() keeps levels up to the new
    // one. The level finally reached is queued, once per call.
    std::vector<int> pending = PendingLevelRewards();
    pending.push_back(lv);
    s.setString(C::LOCAL_DATA_LEVEL_REWARD, StoreText::JoinInts(pending));
    GlobalEventHandle::EmitAddExpHandle(true);
    return true;
}

std::vector<int> GM::PendingLevelRewards() const {
    // None stored (or a damaged list): no reward waits.
    auto list = StoreText::ParseIntList(StoreText::Store().getString(C::LOCAL_DATA_LEVEL_REWARD, ""));
    // With lv at 5, a stored list of 3,7,1 yields only 3: 7 is not reached yet, and level 1 is the
    // start, not a gain.
    std::vector<int> levels = list ? std::move(*list) : std::vector<int>{};
    // Only a level already reached can wait for its reward.
    std::erase_if(levels, [this](int level) { return level < 2 || level > lv; });
    return levels;
}

bool GM::PayLevelReward(int level) {
    std::vector<int> pending = PendingLevelRewards();
    const auto it = std::find(pending.begin(), pending.end(), level);
    if (it == pending.end()) return false;
    // Removes one entry, so a second call for the same level finds nothing and pays nothing. A
    // level without a table row is still taken off the list and returns true.
    pending.erase(it);
    auto batch = StoreText::Batch();  // the reward and its mark as paid
    StoreText::Store().setString(C::LOCAL_DATA_LEVEL_REWARD, StoreText::JoinInts(pending));
    if (const TPlayer* row = Configs::TPlayers.find(level)) AddDiamond(row->Item, true);
    return true;
}

// Game id 0 means that no run is saved.
bool GM::isSavedGame() const { return GetSavedGameID() != 0; }
int GM::GetSavedGameID() const { return StoreText::GetInt(C::LOCAL_DATA_GAME_ID, 0, 0, 3); }

void GM::SetSavedGameID(int value) {
    m_gameId = value;
    StoreText::Store().setInt(C::LOCAL_DATA_GAME_ID, value);
}

std::string GM::GetSavedGameMap() const { return StoreText::Store().getString(C::LOCAL_DATA_OLD_GAME, ""); }
std::string GM::GetSavedLife() const { return StoreText::Store().getString(C::LOCAL_DATA_OLD_LIFE, ""); }

std::pair<float, float> GM::GetSavedPos() const {
    constexpr float kFar = std::numeric_limits<float>::max();  // any finite place
    return {StoreText::GetFloat(C::LOCAL_DATA_OLD_POS_X, 0, -kFar, kFar),
            StoreText::GetFloat(C::LOCAL_DATA_OLD_POS_Y, 0, -kFar, kFar)};
}

// An empty text cannot erase a saved run; setting the saved game id to 0 is what makes
// isSavedGame() false.
void GM::SaveGame(const std::string& value, const std::string& life, float x, float y) {
    auto& s = StoreText::Store();
    auto batch = StoreText::Batch();
    if (!value.empty()) s.setString(C::LOCAL_DATA_OLD_GAME, value);
    if (!life.empty()) s.setString(C::LOCAL_DATA_OLD_LIFE, life);
    if (x != KEEP_POS) s.setFloat(C::LOCAL_DATA_OLD_POS_X, x);
    if (y != KEEP_POS) s.setFloat(C::LOCAL_DATA_OLD_POS_Y, y);
}

// Overwrites the last score even when the new one is lower. From 0,0,0, game 2 with 50 points
// stores 0,50,0; an id outside the list is ignored.
void GM::SaveScore(int gameID, int score) {
    std::vector<int> list = readScores(C::LOCAL_DATA_OLD_SCORE);
    if (gameID < 1 || static_cast<std::size_t>(gameID) > list.size()) return;
    list[gameID - 1] = score;
    StoreText::Store().setString(C::LOCAL_DATA_OLD_SCORE, StoreText::JoinInts(firstParts(list, 3)));
}

int GM::GetScore(int gameID) const {
    std::vector<int> list = readScores(C::LOCAL_DATA_OLD_SCORE);
    if (gameID < 1 || static_cast<std::size_t>(gameID) > list.size()) return 0;
    return list[gameID - 1];
}

void GM::SaveScoreRecord(int gameID, int score) {
    std::vector<int> list = readScores(C::LOCAL_DATA_RECORD_SCORE);
    if (gameID < 1 || static_cast<std::size_t>(gameID) > list.size()) return;
    // A tie is no record: it causes neither a write nor an event.
    if (score <= list[gameID - 1]) return;
    list[gameID - 1] = score;
    list = firstParts(list, 3);
    StoreText::Store().setString(C::LOCAL_DATA_RECORD_SCORE, StoreText::JoinInts(list));
    std::vector<std::string> texts;
    for (int v : list) texts.push_back(std::to_string(v));
    GlobalEventHandle::EmitRefreshMaxScoreHandle(texts);
}

int GM::GetScoreRecord(int gameID) const {
    std::vector<int> list = readScores(C::LOCAL_DATA_RECORD_SCORE);
    if (gameID < 1 || static_cast<std::size_t>(gameID) > list.size()) return 0;
    return list[gameID - 1];
}

// Each level has its own key. Since an unplayed level reads as -1, even checkpoint 0 is stored the
// first time.
void GM::SaveG003ScoreRecord(int LvID, int CheckPoint) {
    if (GetG003ScoreRecord(LvID) < CheckPoint)
        StoreText::Store().setString(C::LOCAL_DATA_G003_RECORD_SCORE + std::to_string(LvID), std::to_string(CheckPoint));
}

int GM::GetG003ScoreRecord(int LvID) const {
    const std::string key = C::LOCAL_DATA_G003_RECORD_SCORE + std::to_string(LvID);
    auto v = StoreText::ParseInt(StoreText::Store().getString(key, "-1"));
    return v ? StoreText::InRange(key, *v, -1, -1, INT_MAX) : -1;  // -1: no checkpoint reached
}

bool GM::isFirstGame() const { return StoreText::GetInt(C::LOCAL_DATA_FIRST_GAME, 0, 0, 1) == 0; }
void GM::SetFristGame() { StoreText::Store().setInt(C::LOCAL_DATA_FIRST_GAME, 1); }
// Stays true for counts 0 and 1, so it turns false after the second SetFirstFinishGame().
bool GM::IsFirstFinishGame() const {
    return StoreText::GetInt(C::LOCAL_DATA_IS_FIRST_FINISH, 0, 0, FINISH_COUNT_MAX) < 2;
}

void GM::SetFirstFinishGame() {
    const int n = StoreText::GetInt(C::LOCAL_DATA_IS_FIRST_FINISH, 0, 0, FINISH_COUNT_MAX);
    // Stops at the largest count the read above accepts, so the stored value stays within its
    // range.
    if (n < FINISH_COUNT_MAX) StoreText::Store().setInt(C::LOCAL_DATA_IS_FIRST_FINISH, n + 1);
}

int GM::GetLocalSkinID() const { return StoreText::GetInt(C::LOCAL_DATA_SKIN_ID, 1, 1, static_cast<int>(SKIN_COUNT)); }

void GM::SetLocalSkinID(int id) {
    m_skinID = id;
    StoreText::Store().setInt(C::LOCAL_DATA_SKIN_ID, id);
    GlobalEventHandle::DoTransiformSkin.emit();
}

void GM::SaveInstallTime() {
    // A damaged date counts as absent, so it is replaced rather than kept for ever.
    if (!StoreText::ParseDate(StoreText::Store().getString(C::LOCAL_DATA_INIT_TIME, "-1")))
        StoreText::Store().setString(C::LOCAL_DATA_INIT_TIME, StoreText::FormatDate(StoreText::Now()));
}

engine::LocalTime GM::GetInstallTime() const {
    auto d = StoreText::ParseDate(StoreText::Store().getString(C::LOCAL_DATA_INIT_TIME, "-1"));
    return d ? *d : StoreText::Now();
}

// A missing or damaged install date reads as now, which also makes the user new.
bool GM::IsNewUser() const { return StoreText::Now().wholeDaysSince(GetInstallTime()) == 0; }

std::vector<int> GM::GetSkinData() const {
    std::vector<int> list = StoreText::GetIntList(C::LOCAL_DATA_SKIN_DATA, "0,1", 0, SKIN_STATUS_MAX);
    // The default has skin 1 owned and skin 2 locked.
    return list.size() < SKIN_COUNT ? SKIN_DATA_DEFAULT : list;
}

void GM::SetSkinData(int skinID, int status) {
    std::vector<int> list = GetSkinData();
    if (skinID < 1 || static_cast<std::size_t>(skinID) > list.size()) return;
    list[skinID - 1] = status;
    StoreText::Store().setString(C::LOCAL_DATA_SKIN_DATA, StoreText::JoinInts(firstParts(list, SKIN_COUNT)));
}

engine::LocalTime GM::GetSkinFreeTime(int skinID) const {
    auto times = readSkinFreeTimes();
    if (skinID < 1 || static_cast<std::size_t>(skinID) > times.size() || !times[skinID - 1]) return StoreText::Now();
    return *times[skinID - 1];
}

void GM::SetSkinFreeTime(int skinID, engine::LocalTime time) {
    auto times = readSkinFreeTimes();
    if (skinID < 1 || static_cast<std::size_t>(skinID) > times.size()) return;
    times[skinID - 1] = time;
    std::string text;
    for (std::size_t i = 0; i < times.size(); ++i) {
        if (i) text += ',';
        // A skin without a start date is written with today's, matching what GetSkinFreeTime()
        // returns for it. Status 2 in the skin data, not this date, marks a running trial.
        text += StoreText::FormatDate(times[i] ? *times[i] : StoreText::Now());
    }
    StoreText::Store().setString(C::LOCAL_DATA_SKIN_FREE_TIME, text);
}

// Must agree with ResetSkinFreeTime(), which waits three days plus one whole day: a trial started
// on day 10 ends on day 14.
engine::LocalTime GM::SkinTrialEnd(int skinID) const { return GetSkinFreeTime(skinID).plusDays(4); }

// A trial ends once a whole day has passed since three days after its start.
void GM::ResetSkinFreeTime() {
    std::vector<int> skins = GetSkinData();
    for (int i = 1; i <= static_cast<int>(skins.size()); ++i) {
        if (skins[i - 1] != 2) continue;
        if (StoreText::Now().wholeDaysSince(GetSkinFreeTime(i).plusDays(3)) < 1) continue;
        SetSkinData(i, 1);
        // A skin in use is swapped for skin 1 before the event below, so its listeners already see
        // the locked status and the replacement.
        if (i == m_skinID) SetLocalSkinID(1);
        GlobalEventHandle::DoSkinTrialEnded.emit(i);
    }
}

bool GM::isFirstShare() const { return StoreText::GetInt(C::LOCAL_DATA_FIRST_SHARE, 0, 0, 1) == 0; }
void GM::ResetFirstShare(int value) { StoreText::Store().setInt(C::LOCAL_DATA_FIRST_SHARE, value); }

// A value of 30 succeeds for draws 1 to 29; 1 or less never succeeds.
bool GM::IsRandomStatus(int value) { return m_random.range(1, 99) < value; }

}  // namespace td

#include "GameManager/GlobalTimer.h"

#include <string>

#include "GameManager/Constant.h"
#include "GameManager/GM.h"
#include "GameManager/GlobalEventHandle.h"
#include "GameManager/LoginData.h"
#include "GameManager/StoreText.h"
#include "GameManager/TaskData.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

namespace td {

GlobalTimer& GlobalTimer::GetInstance() {
    if (!m_instance) m_instance = std::make_unique<GlobalTimer>();
    return *m_instance;
}

void GlobalTimer::ResetForTests() { m_instance.reset(); }

void GlobalTimer::Initialize() {
    GlobalTimer& t = GetInstance();
    t.m_saveTimer = t.GetLocalTime();
    // A day change due on the first frame stores the date itself, with the
    // resets it belongs to; stored now, a crash before that frame would lose
    // the day's resets.
    if (StoreText::Now().wholeDaysSince(t.m_saveTimer) == 0) t.SaveTime();
}

void GlobalTimer::Update(float dt) {
    if (GM::GetInstance().m_gameId != 0) m_gameMiniTime += dt;
    m_gameTotalTime += dt;
    engine::LocalTime now = StoreText::Now();
    if (now.wholeDaysSince(m_saveTimer) == 0) return;
    dayChange(now);
}

void GlobalTimer::dayChange(engine::LocalTime now) {
    auto batch = StoreText::Batch();
    // The next change comes at the next midnight, whatever time this one ran.
    m_saveTimer = now.midnight();
    SaveTime();
    TaskData::GetInstance().Reset();
    RefreshHandle.emit();
    LoginData::GetInstance().RunSerialDay();
    GlobalEventHandle::DoCheckBadges.emit();
    GlobalEventHandle::DoShowLoginRewards.emit();
    GM::GetInstance().ResetSkinFreeTime();
    GM::GetInstance().ResetFirstShare(0);
}

engine::LocalTime GlobalTimer::GetLocalTime() const {
    // Nothing stored, or a damaged date: today, so that the first change
    // comes at midnight.
    auto d = StoreText::ParseDate(StoreText::Store().getString(Constant::LOCAL_DATA_TIMER, "-1"));
    return d ? *d : StoreText::Now().midnight();
}

void GlobalTimer::SaveTime() {
    StoreText::Store().setString(Constant::LOCAL_DATA_TIMER, StoreText::FormatDate(StoreText::Now()));
}

namespace {
void track(float& counter, const char* label) {
    if (counter <= 0) return;
    engine::Log::line(label + std::to_string(counter));
    counter = 0;
}
}  // namespace

void GlobalTimer::TrackTotalTime() { track(m_gameTotalTime, "Total Time:"); }
void GlobalTimer::TrackMiniTime() { track(m_gameMiniTime, "Mini Time:"); }

}  // namespace td

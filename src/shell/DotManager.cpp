/*
 * Switches three badge nodes on or off from the stored progress of achievements, tasks and
 * sign-in. awake subscribes one check to each of four hub events, start runs all checks once for
 * progress that was already there, and onDestroy must unsubscribe because the callbacks capture
 * this. The checks read the stores afresh and keep no result of their own.
 */
#include "shell/DotManager.h"

#include <algorithm>
#include <array>

#include "GameManager/AchiveData.h"
#include "GameManager/GlobalEventHandle.h"
#include "GameManager/LoginData.h"
#include "GameManager/TaskData.h"
#include "engine/scene/Node.h"

namespace td {
namespace {

// CheckTask looks at these ids alone, so a new daily task needs its id here to light the dot.
constexpr std::array<int, 5> kTasks{100101, 100102, 100103, 100104, 100105};

void light(const engine::NodeHandle& dot, bool on) {
    if (engine::Node* n = dot.get()) n->setActive(on);
}

}  // namespace

void DotManager::awake() {
    m_instance = this;
    GlobalEventHandle::DoCheckTaskBadge.add(this, 0, [this] { CheckTask(); });
    GlobalEventHandle::DoCheckAchiveBadge.add(this, 0, [this] { CheckAchiev(); });
    GlobalEventHandle::DoCheckLoginBadge.add(this, 0, [this] { CheckLogin(); });
    GlobalEventHandle::DoCheckBadges.add(this, 0, [this] { Check(); });
}

void DotManager::start() { Check(); }

void DotManager::onDestroy() {
    for (auto* hook : {&GlobalEventHandle::DoCheckTaskBadge, &GlobalEventHandle::DoCheckAchiveBadge,
                       &GlobalEventHandle::DoCheckLoginBadge, &GlobalEventHandle::DoCheckBadges})
        hook->removeAll(this);
    // A newer manager may have taken m_instance in its awake; its pointer must survive the end of
    // this one.
    if (m_instance == this) m_instance = nullptr;
}

void DotManager::Check() {
    CheckAchiev();
    CheckTask();
    CheckLogin();
}

void DotManager::CheckAchiev() {
    const AchiveData& achive = AchiveData::GetInstance();
    bool on = false;
    // Stops at the first finished type, since one is enough to light the dot.
    for (int type = 1; type <= 6 && !on; ++type) on = achive.Get(type).status == AchiveData::ACHIVE_STATUS_FINISHED;
    light(m_achievDot, on);
}

void DotManager::CheckTask() {
    const TaskData& tasks = TaskData::GetInstance();
    light(m_taskDot, std::any_of(kTasks.begin(), kTasks.end(), [&](int id) {
              return tasks.Get(id).status == TaskData::TASK_STATUS_FINISHED;
          }));
}

void DotManager::CheckLogin() {
    const auto days = LoginData::GetInstance().GetSignInData();
    light(m_loginDot, std::find(days.begin(), days.end(), 1) != days.end());
}

}  // namespace td

#pragma once
// The red dots on the main screen's buttons: achievements, daily tasks and
// the sign-in calendar, each lit while something there can be claimed. The
// progress stores and the day change ask for the checks on the event hub
// (GlobalEventHandle::DoCheck...) while the manager exists.
#include "engine/scene/Behaviour.h"
#include "engine/scene/NodeHandle.h"

namespace td {

class DotManager : public engine::Behaviour {
public:
    static DotManager* GetInstance() { return m_instance; }

    void awake() override;
    void start() override;
    void onDestroy() override;

    // Every badge.
    void Check();
    void CheckAchiev();
    void CheckTask();
    void CheckLogin();

    engine::NodeHandle m_achievDot;
    engine::NodeHandle m_loginDot;
    engine::NodeHandle m_taskDot;

private:
    static inline DotManager* m_instance = nullptr;
};

}  // namespace td

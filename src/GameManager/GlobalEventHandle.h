#pragma once
// Process-wide hooks through which the services announce changes (and call
// up to the screens that show them) and screens ask the main screen to
// navigate. Handlers run synchronously, in the order
// they were added. Listeners add a handler with `Hook.add(...)` (keeping the
// token, or passing owner + slot) and take it out with `Hook.remove(...)`.
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {
class NodeHandle;
}

namespace td {

class GlobalEventHandle {
public:
    GlobalEventHandle() = delete;

    // Subscribe/unsubscribe events.
    static inline engine::Event<int, bool> GetDiamondHandle;          // number, isPlayAni
    static inline engine::Event<int> ConsumeDiamondHandle;             // number
    static inline engine::Event<bool> AddExpHandle;                    // isLevelUp
    static inline engine::Event<> DoClickBottom;
    static inline engine::Event<> DoGoHome;
    static inline engine::Event<bool, const std::vector<engine::NodeHandle>&> DoUseProps;  // isDel, objs
    static inline engine::Event<const std::string&, bool> AdsHandle;   // timer, isEnd
    static inline engine::Event<const std::string&, int> OnClickPageButtonHandle;  // page name, value
    static inline engine::Event<int> DoRefreshCheckPoint;              // lv

    // Lists that listeners extend and shrink directly.
    static inline engine::Event<int> OnRefreshTaskHandle;              // task id
    static inline engine::Event<int> OnRefreshAchiveHandle;            // achievement type
    static inline engine::Event<const std::vector<std::string>&> OnRefreshMaxScoreHandle;  // three best scores
    static inline engine::Event<> DoTransiformSkin;
    static inline engine::Event<int> DoSkinTrialEnded;  // skin id: its free trial is over (and its use, if it was in use)

    // Calls of the core services up to the screens that show what changed:
    // the badge manager (DotManager) and the dialog stack. Nothing happens
    // while none listens.
    static inline engine::Event<> DoCheckTaskBadge;    // a task's state changed
    static inline engine::Event<> DoCheckAchiveBadge;  // an achievement chain's state changed
    static inline engine::Event<> DoCheckLoginBadge;   // the sign-in days changed
    static inline engine::Event<> DoCheckBadges;       // the day changed: every badge
    static inline engine::Event<> DoShowLoginRewards;  // the day changed: the sign-in window, when a day waits

    static void EmitGetDiamondHandle(int number, bool isPlayAni) { GetDiamondHandle.emit(number, isPlayAni); }
    static void EmitConsumeDiamondHandle(int number) { ConsumeDiamondHandle.emit(number); }
    static void EmitAddExpHandle(bool isLevelUp) { AddExpHandle.emit(isLevelUp); }
    static void EmitDoClickBottom() { DoClickBottom.emit(); }
    static void EmitDoGoHome() { DoGoHome.emit(); }
    static void EmitDoUseProps(bool isDel, const std::vector<engine::NodeHandle>& objs) { DoUseProps.emit(isDel, objs); }
    static void EmitAdsHandle(const std::string& timer, bool isEnd) { AdsHandle.emit(timer, isEnd); }
    static void EmitClickPageButtonHandle(const std::string& name, int value) { OnClickPageButtonHandle.emit(name, value); }
    static void EmitRefreshTaskHandle(int id) { OnRefreshTaskHandle.emit(id); }
    static void EmitRefreshAchiveHandle(int id) { OnRefreshAchiveHandle.emit(id); }
    static void EmitRefreshMaxScoreHandle(const std::vector<std::string>& array) { OnRefreshMaxScoreHandle.emit(array); }
    static void EmitDoRefreshCheckPoint(int lv) { DoRefreshCheckPoint.emit(lv); }

    // Empties every hook (unit tests start each case with no listeners).
    static void ResetForTests();
};

}  // namespace td

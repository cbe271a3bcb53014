#pragma once
// Calls from the core services into screen-side helpers that may not exist
// (the badge manager, the sign-in window). Each hook is empty until its owner
// installs it; an empty hook does nothing.
#include <functional>

namespace td {

struct CoreHooks {
    static inline std::function<void()> checkTaskBadge;    // badge manager: task badge
    static inline std::function<void()> checkAchiveBadge;  // badge manager: achievement badge
    static inline std::function<void()> checkAllBadges;    // badge manager: every badge
    static inline std::function<void()> showLoginRewards;  // opens the sign-in window when a day waits

    static void call(const std::function<void()>& hook) {
        if (hook) hook();
    }
};

}  // namespace td

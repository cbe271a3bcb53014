#pragma once
// Calls from the core services into the badge manager, which may not exist.
// Each hook is empty until the badge manager installs it; an empty hook does
// nothing.
#include <functional>

namespace td {

struct CoreHooks {
    static inline std::function<void()> checkTaskBadge;    // badge manager: task badge
    static inline std::function<void()> checkAchiveBadge;  // badge manager: achievement badge
    static inline std::function<void()> checkAllBadges;    // badge manager: every badge
    static inline std::function<void()> checkLoginBadge;   // badge manager: sign-in badge

    static void call(const std::function<void()>& hook) {
        if (hook) hook();
    }
};

}  // namespace td

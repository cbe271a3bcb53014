#pragma once
// Celebrations take their turn: while one plays (a game's banner of a new
// highest number), a dialog that would cover it waits, and opens once the
// last one playing has gone.
#include <functional>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {
class Node;
}

namespace td {

class Celebrations {
public:
    Celebrations() = delete;

    // `playing` celebrates until it is destroyed.
    static void Hold(engine::Node& playing);
    // Runs fn now when nothing celebrates, else when the last celebration has gone.
    static void AfterHolds(std::function<void()> fn);
    static bool Playing() { return holds_ > 0; }
    static void ResetForTests();

private:
    friend class CelebrationHold;
    static void Release();
    static inline int holds_ = 0;
    static inline std::vector<std::function<void()>> waiting_;
};

// What Hold puts on a celebration: the hold ends with its node.
class CelebrationHold final : public engine::Behaviour {
public:
    void onDestroy() override { Celebrations::Release(); }
};

}  // namespace td

#pragma once
// Holds back the wake-up (awake, then onEnable) of behaviours added while a
// subtree is built, so that its builder can fill their fields first. Holds
// nest; when the outermost one ends, the held behaviours wake in the order
// they were added, those whose node is then alive and active in the hierarchy.
#include <cstddef>

namespace engine {

class Node;
class Behaviour;

class [[nodiscard]] AwakeHold {
public:
    AwakeHold();
    // May throw what a woken behaviour throws (not while an exception unwinds).
    ~AwakeHold() noexcept(false);
    AwakeHold(const AwakeHold&) = delete;
    AwakeHold& operator=(const AwakeHold&) = delete;

    // True while any hold is open.
    static bool active();

private:
    friend class Node;
    static void hold(Node& node, Behaviour& b);

    int exceptionsAtStart_;
};

}  // namespace engine

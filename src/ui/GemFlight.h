#pragma once
// Diamonds earned with the flying gems are on their way to a purse until the
// gems arrive: meanwhile every purse shows the total without them (Shown()),
// and when they land each purse rolls on to the new total (Landed). The gems
// fly to the icon of the purse that came into view last and still shows
// (a GemTarget: the main screen's bar, a page's header, a game's top row).
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/NodeHandle.h"

namespace engine {
class Node;
}

namespace td {

class GemFlight {
public:
    GemFlight() = delete;

    static void Launch(int diamonds);  // gems for that many diamonds take off
    static void Land(int diamonds);    // and arrive
    static void Clear();               // no gems fly any more (their screen has gone)
    // The player's diamonds less those still flying.
    static int Shown();
    // Where gems fly now; null while no purse shows.
    static engine::Node* Target();

    static inline engine::Event<> Landed;

private:
    friend class GemTarget;
    static inline int flying_ = 0;
    static inline std::vector<engine::NodeHandle> targets_;  // the last to show at the back
};

// Put on a purse's diamond icon: gems fly to it while it shows.
class GemTarget final : public engine::Behaviour {
public:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override { onDisable(); }
};

}  // namespace td

#pragma once
// The player's diamonds on a page header: rolls to the new total whenever
// diamonds are spent or earned, and for diamonds that come with the flying
// gems, when the gems arrive.
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace td {

class PurseCounter final : public engine::Behaviour {
public:
    void start() override;
    void onEnable() override;  // a page shown again shows the purse as it is now
    void onDestroy() override;

private:
    void refresh();
    engine::EventToken gotToken_ = 0, spentToken_ = 0, landedToken_ = 0;
};

}  // namespace td

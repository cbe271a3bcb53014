#pragma once
// Says when a skin's free trial has ended (and the game has gone back to the
// first skin, if the trial skin was in use): a toast on the main screen,
// once its opening curtain has lifted, so that a trial that ended while the
// game was closed is told too. Lives with the shell services.
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace td {

class TrialNotice final : public engine::Behaviour {
public:
    static constexpr const char* kTextKey = "TXT_NO_74029";

    void awake() override;
    void update(float dt) override;
    void onDestroy() override;

private:
    std::vector<int> ended_;  // skins whose trial ended, not told yet
    engine::EventToken token_ = 0;
};

}  // namespace td

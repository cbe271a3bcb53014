#pragma once
// A reward badge on a button: its second child's text shows "+" and the
// reward count. Its reward operations do nothing.
#include "engine/scene/Behaviour.h"

namespace td {

class RewardButton : public engine::Behaviour {
public:
    void start() override;
    void AddReward() {}
    void ShowRewardVideo() {}

    int rewardCount = 5;
};

}  // namespace td

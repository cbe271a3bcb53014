#pragma once
// The "how to play" page of the main screen: a short illustrated
// explanation of each of the three games. Back (its button or the back key)
// returns to the game list.
#include "engine/scene/Behaviour.h"

namespace td {

class HowToPlay : public engine::Behaviour {
public:
    static constexpr const char* kPrefab = "Prefabs/more";

    void update(float dt) override;
    void OnClickReturn();
};

}  // namespace td

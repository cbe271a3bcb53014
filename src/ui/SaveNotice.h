#pragma once
// Tells the player once, in a dialog, when progress stops reaching lasting
// storage (a read-only or unusable data folder, a full disk): the game plays
// on, but nothing is kept. Lives with the shell services.
#include "engine/scene/Behaviour.h"

namespace td {

class SaveNotice : public engine::Behaviour {
public:
    static constexpr const char* kTextKey = "TXT_NO_76000";

    void update(float dt) override;

private:
    bool told_ = false;
};

}  // namespace td

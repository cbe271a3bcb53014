#pragma once
// Tells the player once, in a dialog, when progress stops reaching lasting
// storage (a read-only or unusable data folder, a full disk): the game plays
// on, but nothing is kept. Also tells, each time, that the store's file was
// deleted or replaced and written again from the session: nothing was lost.
// Lives with the shell services.
#include <cstdint>

#include "engine/scene/Behaviour.h"

namespace td {

class SaveNotice : public engine::Behaviour {
public:
    static constexpr const char* kTextKey = "TXT_NO_76000";
    static constexpr const char* kRewrittenTextKey = "TXT_NO_76001";

    void update(float dt) override;

private:
    bool told_ = false;
    std::uint64_t rewritesTold_ = 0;
};

}  // namespace td

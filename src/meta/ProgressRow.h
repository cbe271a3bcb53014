#pragma once
// What a task row and an achievement row share: each shows stored progress
// in colours of the current skin, so it binds its data again whenever it is
// shown and whenever the skin changes.
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace td {

class ProgressRow : public engine::Behaviour {
public:
    void start() override;
    void onEnable() override;
    void onDestroy() override;

    virtual void BindDataToUI() = 0;

private:
    engine::EventToken skinToken_ = 0;
};

}  // namespace td

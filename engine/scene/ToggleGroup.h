#pragma once
// At most one toggle of the group is on; with allowSwitchOff off, clicking
// the one that is on leaves it on.
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    ToggleGroup() = default;
    ~ToggleGroup() override;
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void setAllowSwitchOff(bool on) { allowSwitchOff_ = on; }
    const std::vector<Toggle*>& toggles() const { return toggles_; }
    Toggle* activeToggle() const;
    void onDestroy() override;

private:
    friend class Toggle;
    void join(Toggle& t);
    void leave(Toggle& t);
    void switchedOn(Toggle& t);
    std::vector<Toggle*> toggles_;
    bool allowSwitchOff_ = false;
};

}  // namespace engine

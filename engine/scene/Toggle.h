#pragma once
// An on/off widget. A click flips it (in a group: switches it on and the
// group's others off). Its checkmark node, when set, is active while on.
#include "engine/core/Event.h"
#include "engine/scene/NodeHandle.h"
#include "engine/scene/PointerReceiver.h"

namespace engine {

class ToggleGroup;

class Toggle : public PointerReceiver {
public:
    Event<bool> onValueChanged;

    Toggle() = default;
    ~Toggle() override;

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the value changes.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    bool isInteractable() const;

    void setCheckmark(NodeHandle mark);
    NodeHandle checkmark() const { return checkmark_; }
    // The group's node must outlive the toggle's membership (leave with setGroup(nullptr)).
    void setGroup(ToggleGroup* group);
    ToggleGroup* group() const { return group_; }

    bool handles(PointerKind k) const override { return k == PointerKind::Down || k == PointerKind::Up || k == PointerKind::Click; }
    void onPointerClick(const PointerEvent&) override;
    void onDestroy() override { setGroup(nullptr); }

private:
    friend class ToggleGroup;
    void apply(bool on, bool notify);
    bool isOn_ = false;
    bool interactable_ = true;
    NodeHandle checkmark_;
    ToggleGroup* group_ = nullptr;
};

}  // namespace engine

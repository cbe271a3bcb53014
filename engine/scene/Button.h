#pragma once
// A clickable widget: raises onClick when the pointer goes down and up on it
// (without dragging elsewhere) while it is interactable. While pressed, its
// node's graphic is drawn darker.
#include "engine/core/Event.h"
#include "engine/scene/PointerReceiver.h"

namespace engine {

class Button : public PointerReceiver {
public:
    Event<> onClick;

    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    // Interactable itself and not switched off by an alpha group above it.
    bool isInteractable() const;
    bool pressed() const { return pressed_; }

    bool handles(PointerKind k) const override;
    void onPointerDown(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override;
    void onPointerClick(const PointerEvent&) override;
    void onDisable() override { pressed_ = false; }

private:
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace engine

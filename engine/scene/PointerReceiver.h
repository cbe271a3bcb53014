#pragma once
// Receives the single pointer's events. The scene finds the topmost touch
// target under the pointer, then, going up from it, the first receiver that
// handles each kind: the press receiver gets down / up / click, the drag
// receiver gets begin drag / drag / end drag. When a drag starts on a
// receiver other than the pressed one, the pressed one gets up and no click.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Geometry.h"
#include "engine/scene/NodeHandle.h"

namespace engine {

enum class PointerKind { Down, Up, Click, BeginDrag, Drag, EndDrag };

struct PointerEvent {
    Vec2 position;       // design coordinates
    Vec2 pressPosition;  // where the pointer went down
    Vec2 delta;          // movement since the previous event
    NodeHandle target;   // the touch target hit at this event (may be empty)
    bool dragging = false;
};

class PointerReceiver : public Behaviour {
public:
    // Whether this receiver takes events of this kind (others pass it by).
    virtual bool handles(PointerKind) const { return true; }
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onPointerClick(const PointerEvent&) {}
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onEndDrag(const PointerEvent&) {}
};

}  // namespace engine

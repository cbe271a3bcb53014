#pragma once
// A pointer receiver whose events are multicast lists, for code that wires
// handlers to a node without a behaviour of its own. It takes only the kinds
// that have handlers.
#include "engine/core/Event.h"
#include "engine/scene/PointerReceiver.h"

namespace engine {

class PointerEvents : public PointerReceiver {
public:
    Event<const PointerEvent&> onDown;
    Event<const PointerEvent&> onUp;
    Event<const PointerEvent&> onClick;
    Event<const PointerEvent&> onBeginDragEvent;
    Event<const PointerEvent&> onDragEvent;
    Event<const PointerEvent&> onEndDragEvent;

    bool handles(PointerKind k) const override;
    void onPointerDown(const PointerEvent& e) override { onDown.emit(e); }
    void onPointerUp(const PointerEvent& e) override { onUp.emit(e); }
    void onPointerClick(const PointerEvent& e) override { onClick.emit(e); }
    void onBeginDrag(const PointerEvent& e) override { onBeginDragEvent.emit(e); }
    void onDrag(const PointerEvent& e) override { onDragEvent.emit(e); }
    void onEndDrag(const PointerEvent& e) override { onEndDragEvent.emit(e); }
};

}  // namespace engine

#include "engine/scene/PointerEvents.h"

namespace engine {

bool PointerEvents::handles(PointerKind k) const {
    switch (k) {
        case PointerKind::Down: return !onDown.empty();
        case PointerKind::Up: return !onUp.empty();
        case PointerKind::Click: return !onClick.empty();
        // A drag goes to the receiver that takes all three of its kinds.
        case PointerKind::BeginDrag:
        case PointerKind::Drag:
        case PointerKind::EndDrag: return !onBeginDragEvent.empty() || !onDragEvent.empty() || !onEndDragEvent.empty();
    }
    return false;
}

}  // namespace engine

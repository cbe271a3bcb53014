/*
 * Tracks the pressed state and turns pointer clicks into onClick while the button is interactable.
 */
#include "engine/scene/Button.h"

#include "engine/scene/AlphaGroup.h"
#include "engine/scene/Node.h"

namespace engine {

bool Button::isInteractable() const {
    if (!interactable_) return false;
    // Starts at the button's own node, so a group there counts too; groups that are disabled are
    // passed over.
    for (const Node* n = &node(); n; n = n->parent())
        if (const AlphaGroup* g = n->alphaGroup(); g && g->isActiveAndEnabled() && !g->interactable()) return false;
    return true;
}

bool Button::handles(PointerKind k) const { return k == PointerKind::Down || k == PointerKind::Up || k == PointerKind::Click; }

void Button::onPointerDown(const PointerEvent&) { pressed_ = isInteractable(); }

void Button::onPointerUp(const PointerEvent&) { pressed_ = false; }

void Button::onPointerClick(const PointerEvent&) {
    // Asked again here, as the answer may have changed since the pointer went down.
    if (isInteractable()) onClick.emit();
}

}  // namespace engine

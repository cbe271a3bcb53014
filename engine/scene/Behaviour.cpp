/*
 * Switches a behaviour on and off with matching callbacks, and ties outside callbacks to its
 * node's life.
 */
#include "engine/scene/Behaviour.h"

#include <utility>

#include "engine/scene/Node.h"

namespace engine {

NodeHandle Behaviour::nodeHandle() const { return NodeHandle(node_); }

std::function<void()> Behaviour::guard(std::function<void()> fn) const {
    // Captures a handle, not this, so the check itself never touches a destroyed behaviour.
    return [self = nodeHandle(), fn = std::move(fn)] {
        if (self.valid() && fn) fn();
    };
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && !removed_ && node_ && !node_->destroyed() && node_->activeInHierarchy();
}

void Behaviour::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!awoken_ || !node_ || node_->destroyed() || !node_->activeInHierarchy()) return;
    if (enabled && !live_) {
        // Set before the callback, so that a setEnabled(false) made inside onEnable still gets its
        // onDisable.
        live_ = true;
        onEnable();
    } else if (!enabled && live_) {
        live_ = false;
        onDisable();
    }
}

}  // namespace engine

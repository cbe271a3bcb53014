/*
 * Hands out slots, reusing freed ones first, and counts a generation up whenever a slot's node
 * goes away.
 */
#include "engine/scene/NodeSlots.h"

namespace engine {

NodeSlots& NodeSlots::instance() {
    static NodeSlots slots;
    return slots;
}

std::uint32_t NodeSlots::acquire(Node* node) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
    }
    Slot& s = slots_[index];
    s.node = node;
    s.retired = false;
    return index;
}

void NodeSlots::retire(std::uint32_t slot) {
    Slot& s = slots_[slot];
    if (s.retired) return;
    s.retired = true;
    s.node = nullptr;
    ++s.generation;
}

void NodeSlots::release(std::uint32_t slot) {
    // Does nothing after destroy(), so the generation moves once per node; reuse starts only here.
    retire(slot);
    free_.push_back(slot);
}

}  // namespace engine

/*
 * Stores a node as slot and generation, and asks NodeSlots on each access whether that pair still
 * names it.
 */
#include "engine/scene/NodeHandle.h"

#include "engine/scene/Node.h"
#include "engine/scene/NodeSlots.h"

namespace engine {

NodeHandle::NodeHandle(const Node* node) {
    if (!node) return;
    slot_ = node->slot();
    generation_ = node->generation();
}

Node* NodeHandle::get() const {
    if (slot_ == kNone) return nullptr;
    return NodeSlots::instance().resolve(slot_, generation_);
}

}  // namespace engine

#pragma once
// The process-wide slot table behind NodeHandle. A node takes a slot when it
// is made; destroying it retires the slot (its generation moves on, so every
// handle of it reads empty); freeing its memory returns the slot for reuse.
#include <cstdint>
#include <vector>

namespace engine {

class Node;

class NodeSlots {
public:
    struct Slot {
        Node* node = nullptr;
        std::uint32_t generation = 0;
        bool retired = false;
    };

    static NodeSlots& instance();

    // Returns the slot index; its current generation identifies the node.
    std::uint32_t acquire(Node* node);
    void retire(std::uint32_t slot);
    void release(std::uint32_t slot);
    Node* resolve(std::uint32_t slot, std::uint32_t generation) const {
        if (slot >= slots_.size()) return nullptr;
        const Slot& s = slots_[slot];
        return s.generation == generation ? s.node : nullptr;
    }
    std::uint32_t generation(std::uint32_t slot) const { return slots_[slot].generation; }

private:
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
};

}  // namespace engine

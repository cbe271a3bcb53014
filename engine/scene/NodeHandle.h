#pragma once
// A weak reference to a node: a slot index plus the generation the slot had
// when the handle was taken. It resolves to null as soon as the node is
// destroyed (the generation moves on), and a reused slot never resolves to
// the new node through an old handle.
#include <cstdint>
#include <functional>

namespace engine {

class Node;

class NodeHandle {
public:
    NodeHandle() = default;
    NodeHandle(const Node* node);  // NOLINT: implicit so that a Node* or &node is taken as a handle
    NodeHandle(const Node& node) : NodeHandle(&node) {}  // NOLINT

    Node* get() const;
    // The first behaviour of type T on the node, or null (no node, or none
    // of that type). Defined in Node.h.
    template <class T>
    T* get() const;
    Node* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool valid() const { return get() != nullptr; }
    // A handle that never pointed at a node.
    bool empty() const { return slot_ == kNone; }
    void reset() { slot_ = kNone; generation_ = 0; }

    std::uint32_t slot() const { return slot_; }
    std::uint32_t generation() const { return generation_; }
    bool operator==(const NodeHandle&) const = default;

private:
    static constexpr std::uint32_t kNone = 0xffffffffu;
    std::uint32_t slot_ = kNone;
    std::uint32_t generation_ = 0;
};

}  // namespace engine

template <>
struct std::hash<engine::NodeHandle> {
    std::size_t operator()(const engine::NodeHandle& h) const noexcept {
        return std::hash<std::uint64_t>{}((static_cast<std::uint64_t>(h.slot()) << 32) | h.generation());
    }
};

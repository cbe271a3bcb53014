#include "engine/scene/AwakeHold.h"

#include <exception>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {
namespace {

int depth = 0;
std::vector<std::pair<NodeHandle, Behaviour*>> held;

}  // namespace

AwakeHold::AwakeHold() : exceptionsAtStart_(std::uncaught_exceptions()) { ++depth; }

AwakeHold::~AwakeHold() noexcept(false) {
    if (--depth > 0) return;
    // A failed build still wakes what it made; a second error then is dropped,
    // as throwing while the first one unwinds would end the process.
    const bool unwinding = std::uncaught_exceptions() > exceptionsAtStart_;
    auto list = std::move(held);
    held.clear();
    for (auto& [handle, b] : list) {
        Node* n = handle.get();
        if (!n || !n->activeInHierarchy() || n->destroyed()) continue;
        if (!unwinding) {
            n->awakeBehaviour(*b);
            continue;
        }
        try {
            n->awakeBehaviour(*b);
        } catch (...) {
        }
    }
}

bool AwakeHold::active() { return depth > 0; }

void AwakeHold::hold(Node& node, Behaviour& b) { held.emplace_back(NodeHandle(node), &b); }

}  // namespace engine

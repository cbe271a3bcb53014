#pragma once
// The factory a board controller gives its model's view pool: a view built
// from a screen resource under the parent node, or under the fallback node
// once the parent is gone.
#include <functional>

#include "engine/res/Prefabs.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeHandle.h"

namespace td {

template <class View, class Interface>
std::function<Interface*()> ViewFactory(const char* prefab, engine::NodeHandle parent, engine::NodeHandle fallback) {
    return [prefab, parent, fallback]() -> Interface* {
        engine::Node* p = parent.get();
        if (!p) p = fallback.get();
        engine::Node* n = p ? engine::Prefabs::instantiate(prefab, *p) : nullptr;
        return n ? n->get<View>() : nullptr;
    };
}

}  // namespace td

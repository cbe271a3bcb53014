#pragma once
// The reuse rule of the board view pools: the oldest idle view first, a new
// one from the factory when none is idle; a view is pooled at most once. The
// pool keeps node handles, not views: a view destroyed while pooled (its
// screen went before the model) is dropped and never handed out again.
#include <algorithm>
#include <deque>
#include <functional>

#include "engine/scene/NodeHandle.h"

namespace td {

// Shows a view for `number` at cell `idx` under `parent`; null when the pool
// is empty and the factory makes none. View::FromHandle finds a pooled view
// by its node, so that the models need no scene header.
template <class View>
View* TakeView(std::deque<engine::NodeHandle>& pool, const std::function<View*()>& factory, int number, int idx,
               const engine::NodeHandle& parent) {
    View* view = nullptr;
    while (!view && !pool.empty()) {
        view = View::FromHandle(pool.front());
        pool.pop_front();
    }
    if (!view && factory) view = factory();
    if (!view) return nullptr;
    view->SetActive(true);
    view->Init(number, idx);
    view->AttachTo(parent);
    return view;
}

// Puts a view the caller has already quieted back in the pool.
template <class View>
void KeepView(std::deque<engine::NodeHandle>& pool, View* view) {
    const engine::NodeHandle h = view->Handle();
    if (h.valid() && std::find(pool.begin(), pool.end(), h) == pool.end()) pool.push_back(h);
}

}  // namespace td

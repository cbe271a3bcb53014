#pragma once
// The reuse rule of the board view pools: the oldest idle view first, a new
// one from the factory when none is idle; a view is pooled at most once.
#include <algorithm>
#include <deque>
#include <functional>

namespace engine {
class NodeHandle;
}

namespace td {

// Shows a view for `number` at cell `idx` under `parent`.
template <class View>
View* TakeView(std::deque<View*>& pool, const std::function<View*()>& factory, int number, int idx,
               const engine::NodeHandle& parent) {
    View* view = nullptr;
    if (!pool.empty()) {
        view = pool.front();
        pool.pop_front();
    } else {
        view = factory();
    }
    view->SetActive(true);
    view->Init(number, idx);
    view->AttachTo(parent);
    return view;
}

// Puts a view the caller has already quieted back in the pool.
template <class View>
void KeepView(std::deque<View*>& pool, View* view) {
    if (std::find(pool.begin(), pool.end(), view) == pool.end()) pool.push_back(view);
}

}  // namespace td

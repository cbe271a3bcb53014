#pragma once
// The merge wave of the falling-number boards: every cell of a group but its
// target slides one step along its route towards the target, the cells
// farthest away first, 0.1 s apart, so that the group closes in on it.
#include <array>
#include <cstddef>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/NodeHandle.h"
#include "engine/tween/Tween.h"
#include "games/common/PathRDM.h"

namespace td {

// Inserts the slides into s at 0, one per route (longest first, as FindPath
// sorts them). Each cell's View leaves `blocks`, shows its score pop-up and
// slides with DelayMove, which pools it at the end; a route without a step
// pools its view through free(view) at once.
template <class View, std::size_t N, class Free>
void SlideAlongRoutes(engine::Sequence& s, const std::vector<PathRDM>& routes, int columns,
                      std::array<engine::NodeHandle, N>& blocks, Free free) {
    const std::size_t longest = routes.empty() ? 0 : routes.front().paths.size();
    for (const PathRDM& route : routes) {
        if (route.index < 0 || route.index >= static_cast<int>(N)) continue;
        View* view = blocks[route.index].template get<View>();
        blocks[route.index].reset();
        if (!view) continue;
        view->ShowScore();
        if (route.paths.size() < 2) {
            free(view);
            continue;
        }
        const AVec2& from = route.paths[0];
        const AVec2& to = route.paths[1];
        const int next = route.index + (to.y - from.y) * columns + (to.x - from.x);
        s.insert(0, view->DelayMove(next, static_cast<float>(longest - route.paths.size()) * 0.1f));
    }
}

}  // namespace td

/*
 * Searches a grid for a route with A*. Find resets the grid, then repeatedly expands the open node
 * with the smallest f = g + h, taking neighbours from Grid::find and estimates from doCost. Parent
 * links written on the nodes during expansion are what BackTrace follows to build the route.
 */
#include "Utils/AStar.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace td {

std::vector<Node*> AStar::Find(AVec2 startPos, AVec2 endPos) {
    openList.clear();
    grid->Clear();
    if (!grid->isInside(startPos.x, startPos.y) || !grid->isInside(endPos.x, endPos.y)) return {};

    Node* start = &grid->getNode(startPos.x, startPos.y);
    const Node& end = grid->getNode(endPos.x, endPos.y);
    // Clear() skips blocked nodes; a blocked start may still carry a parent
    // from an earlier search, which would make the route loop back on itself.
    start->g = start->h = start->f = 0;
    start->isClosed = false;
    start->parent = nullptr;

    openList.push_back(start);
    start->isOpened = true;

    while (!openList.empty()) {
        Node* node = openList.back();
        openList.pop_back();
        node->isClosed = true;
        // The end is tested when taken from the list, not when first seen, so a cheaper way to it
        // found in between still counts. If start and end coincide, the route is that one node.
        if (node->x == end.x && node->y == end.y) return BackTrace(node, start);

        for (Node* next : grid->find(*node, diagonalMovement)) {
            if (next->isClosed) continue;
            const float step = (next->x == node->x || next->y == node->y) ? 1.0f : 1.4f;
            const float g = node->g + step;
            // An open node reached more cheaply is updated in place, not added twice; the sort
            // after the loop restores its position.
            if (!next->isOpened || g < next->g) {
                next->g = g;
                next->h = doCost(static_cast<float>(std::abs(next->x - end.x)),
                                 static_cast<float>(std::abs(next->y - end.y)));
                next->f = next->g + next->h;
                next->parent = node;
                if (!next->isOpened) {
                    openList.push_back(next);
                    next->isOpened = true;
                }
            }
        }
        // Smallest f last; stable so equal costs keep a fixed order.
        std::stable_sort(openList.begin(), openList.end(), [](const Node* a, const Node* b) { return a->f > b->f; });
    }
    // Every reachable cell was expanded without meeting the end, as happens when the end is
    // blocked and is not the start.
    return {};
}

std::vector<Node*> AStar::BackTrace(Node* node, Node* /*startNode*/) {
    std::vector<Node*> path{node};
    // The chain stops at the start because Find set its parent to null.
    for (Node* p = node->parent; p; p = p->parent) path.push_back(p);
    std::reverse(path.begin(), path.end());
    return path;
}

float AStar::doCost(float dx, float dy) const {
    switch (heuristicType) {
        case HeuristicType::MANHATTAN: return manhattan(dx, dy);
        case HeuristicType::EUCLIDEAN: return euclidean(dx, dy);
        case HeuristicType::OCTILE: return octile(dx, dy);
        case HeuristicType::CHEBYSHEV: return chebyshev(dx, dy);
    }
    // With an estimate of 0, f equals g and the search goes by the cost so far alone.
    return 0;
}

float AStar::manhattan(float dx, float dy) { return dx + dy; }
float AStar::euclidean(float dx, float dy) { return std::sqrt(dx * dx + dy * dy); }
// Example: dx 3 and dy 1 give about 0.414 * 1 + 3 = 3.414, one diagonal and two straight steps.
float AStar::octile(float dx, float dy) {
    const float f = std::sqrt(2.0f) - 1.0f;
    return f * std::min(dx, dy) + std::max(dx, dy);
}
float AStar::chebyshev(float dx, float dy) { return std::max(dx, dy); }

}  // namespace td

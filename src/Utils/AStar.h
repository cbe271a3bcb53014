#pragma once
#include <vector>

#include "Utils/AVec2.h"
#include "Utils/DiagonalMovement.h"
#include "Utils/Grid.h"
#include "Utils/HeuristicType.h"

namespace td {

// A* over a Grid. The search state lives in the grid's nodes, so one grid
// serves one search at a time; a returned route points into the grid and
// stays valid until the next search on it.
class AStar {
public:
    AStar(Grid& grid, DiagonalMovement diagonalMovement = DiagonalMovement::NEVER,
          HeuristicType heuristicType = HeuristicType::MANHATTAN)
        : grid(&grid), diagonalMovement(diagonalMovement), heuristicType(heuristicType) {}

    // Route from start to end, both included; empty when there is none. The
    // start is expanded even when blocked. Points outside the grid find nothing.
    std::vector<Node*> Find(AVec2 startPos, AVec2 endPos);

    // The parent chain ending at node, root first.
    static std::vector<Node*> BackTrace(Node* node, Node* startNode);

    float doCost(float dx, float dy) const;
    static float manhattan(float dx, float dy);
    static float euclidean(float dx, float dy);
    static float octile(float dx, float dy);
    static float chebyshev(float dx, float dy);

    std::vector<Node*> openList;
    Grid* grid;
    DiagonalMovement diagonalMovement;
    HeuristicType heuristicType;
};

}  // namespace td

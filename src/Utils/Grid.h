#pragma once
#include <cstdint>
#include <vector>

#include "Utils/DiagonalMovement.h"
#include "Utils/Node.h"

namespace td {

// A rectangle of walkable and blocked cells; node (x, y) is element y of
// column x. Every node starts blocked.
class Grid {
public:
    Grid(std::int32_t col, std::int32_t row);
    Grid(const Grid&) = delete;  // searches hold pointers into the nodes
    Grid& operator=(const Grid&) = delete;

    // The coordinate must lie inside the grid.
    Node& getNode(std::int32_t x, std::int32_t y) { return nodes[x][y]; }
    void setWalk(std::int32_t x, std::int32_t y, bool walk) { nodes[x][y].isWalk = walk; }

    bool isInside(std::int32_t x, std::int32_t y) const { return x >= 0 && y >= 0 && x < col && y < row; }
    bool isWalk(std::int32_t x, std::int32_t y) const { return isInside(x, y) && nodes[x][y].isWalk; }

    // Resets the search state of walkable nodes only; blocked nodes keep theirs.
    void Clear();

    // Neighbours a search may step to: the four orthogonal cells (up, right,
    // down, left in y/x terms), then, unless diagonals are off, the diagonals
    // the mode allows.
    std::vector<Node*> find(const Node& node, DiagonalMovement diagonalMovement);

    const std::int32_t row;
    const std::int32_t col;
    std::vector<std::vector<Node>> nodes;
};

}  // namespace td

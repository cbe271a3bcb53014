/*
 * Builds the cells, resets their search state between searches and lists the neighbours a search
 * may step to. Lookups in find go through isWalk, so cells outside the grid count as blocked.
 */
#include "Utils/Grid.h"

namespace td {

Grid::Grid(std::int32_t col, std::int32_t row) : row(row), col(col) {
    // A negative size converted to an unsigned capacity would be huge; as 0 it simply yields no
    // columns.
    nodes.reserve(col > 0 ? col : 0);
    for (std::int32_t x = 0; x < col; ++x) {
        auto& column = nodes.emplace_back();
        column.reserve(row > 0 ? row : 0);
        for (std::int32_t y = 0; y < row; ++y) column.emplace_back(x, y, false);
    }
}

void Grid::Clear() {
    for (auto& column : nodes) {
        for (Node& n : column) {
            if (!n.isWalk) continue;
            n.g = n.h = n.f = 0;
            n.isOpened = n.isClosed = false;
            n.parent = nullptr;
        }
    }
}

std::vector<Node*> Grid::find(const Node& node, DiagonalMovement diagonalMovement) {
    std::vector<Node*> result;
    const std::int32_t x = node.x, y = node.y;
    // Adds the cell if it is walkable and reports whether it was; the four orthogonal answers then
    // decide the diagonals.
    auto take = [&](std::int32_t nx, std::int32_t ny) {
        if (!isWalk(nx, ny)) return false;
        result.push_back(&nodes[nx][ny]);
        return true;
    };
    const bool s0 = take(x, y + 1);
    const bool s1 = take(x + 1, y);
    const bool s2 = take(x, y - 1);
    const bool s3 = take(x - 1, y);

    bool d0 = false, d1 = false, d2 = false, d3 = false;
    switch (diagonalMovement) {
        case DiagonalMovement::ALWAYS:
            d0 = d1 = d2 = d3 = true;
            break;
        case DiagonalMovement::IFATMOSTONEOBSTACLE:
            // Each diagonal depends on the two orthogonal cells it touches: from (2, 2), d0 leads
            // to (1, 3) and looks at (1, 2) and (2, 3).
            d0 = s3 || s0;
            d1 = s0 || s1;
            d2 = s1 || s2;
            d3 = s2 || s3;
            break;
        case DiagonalMovement::ONLYWHENNOOBSTACLES:
            d0 = s3 && s0;
            d1 = s0 && s1;
            d2 = s1 && s2;
            d3 = s2 && s3;
            break;
        default:
            return result;
    }
    // The flag only permits the step; take still leaves out a diagonal cell that is itself
    // blocked.
    if (d0) take(x - 1, y + 1);
    if (d1) take(x + 1, y + 1);
    if (d2) take(x + 1, y - 1);
    if (d3) take(x - 1, y - 1);
    return result;
}

}  // namespace td

/*
 * Runs A* from each cell of a group to the target on a grid cropped to the group's bounding box.
 * Cells are shifted into the box for the search; each route carries its board index, but its
 * points stay in box coordinates, so only differences between them apply to the board.
 */
#include "games/common/MergeRoutes.h"

#include <algorithm>
#include <climits>

#include "Utils/AStar.h"
#include "Utils/Grid.h"
#include "games/common/sGridRMD.h"

namespace td {

std::vector<PathRDM> MergeRoutes::FindPath(const std::vector<int>& list, int index, int columns) {
    if (list.empty()) return {};
    int minRow = INT_MAX, maxRow = INT_MIN, minCol = INT_MAX, maxCol = INT_MIN;
    for (int cell : list) {
        minRow = std::min(minRow, cell / columns);
        maxRow = std::max(maxRow, cell / columns);
        minCol = std::min(minCol, cell % columns);
        maxCol = std::max(maxCol, cell % columns);
    }
    // Both bounds are inclusive, hence the + 1: with 5 columns, cells 6, 7 and 12 span rows 1 to 2
    // and columns 1 to 2, a 2 by 2 grid.
    Grid grid(maxCol - minCol + 1, maxRow - minRow + 1);
    for (int cell : list) grid.setWalk(cell % columns - minCol, cell / columns - minRow, true);
    const AVec2 target{index % columns - minCol, index / columns - minRow};

    std::vector<sGridRMD> cells;
    for (int row = minRow; row <= maxRow; ++row) {
        for (int col = minCol; col <= maxCol; ++col) {
            int cell = row * columns + col;
            if (cell == index || std::find(list.begin(), list.end(), cell) == list.end()) continue;
            cells.emplace_back(row, col, row - minRow, col - minCol);
        }
    }

    AStar finder(grid, DiagonalMovement::NEVER, HeuristicType::MANHATTAN);
    std::vector<PathRDM> result;
    for (const sGridRMD& c : cells) {
        PathRDM route;
        route.index = c.gameRow * columns + c.gameCol;
        for (const Node* n : finder.Find(AVec2{c.gridCol, c.gridRow}, target)) route.paths.push_back(AVec2{n->x, n->y});
        result.push_back(std::move(route));
    }
    // SlideAlongRoutes takes the first route's length as the longest when it computes delays, so
    // this order must hold.
    std::stable_sort(result.begin(), result.end(),
                     [](const PathRDM& a, const PathRDM& b) { return a.paths.size() > b.paths.size(); });
    return result;
}

}  // namespace td

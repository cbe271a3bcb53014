#include "games/game3/FingerCells.h"

#include <cmath>
#include <limits>

namespace td {

std::vector<BoardCell> FingerCells(engine::Vec2 from, engine::Vec2 to, float size, int rows, int cols) {
    std::vector<BoardCell> cells;
    if (rows <= 0 || cols <= 0 || size <= 0) return cells;
    const float half = size / 2;
    // In cell units from the top-left corner: u along the columns, v down the rows.
    const float u0 = (from.x + half) / size * static_cast<float>(cols), v0 = (half - from.y) / size * static_cast<float>(rows);
    const float u1 = (to.x + half) / size * static_cast<float>(cols), v1 = (half - to.y) / size * static_cast<float>(rows);
    int col = static_cast<int>(std::floor(u0)), row = static_cast<int>(std::floor(v0));
    const int lastCol = static_cast<int>(std::floor(u1)), lastRow = static_cast<int>(std::floor(v1));
    const float du = std::fabs(u1 - u0), dv = std::fabs(v1 - v0);
    const int stepCol = u1 > u0 ? 1 : -1, stepRow = v1 > v0 ? 1 : -1;
    constexpr float never = std::numeric_limits<float>::infinity();
    // The share of the movement at which it next crosses a column line and a row line.
    float atCol = du > 0 ? (stepCol > 0 ? static_cast<float>(col + 1) - u0 : u0 - static_cast<float>(col)) / du : never;
    float atRow = dv > 0 ? (stepRow > 0 ? static_cast<float>(row + 1) - v0 : v0 - static_cast<float>(row)) / dv : never;
    const int crossings = std::abs(lastCol - col) + std::abs(lastRow - row);
    for (int i = 0; i < crossings; ++i) {
        // Rounding never takes the walk past the last cell on either axis.
        const bool alongRow = row == lastRow || (col != lastCol && atCol < atRow);
        if (alongRow) {
            col += stepCol;
            atCol += 1 / du;
        } else {
            row += stepRow;
            atRow += 1 / dv;
        }
        if (row >= 0 && row < rows && col >= 0 && col < cols) cells.push_back({row, col});
    }
    return cells;
}

}  // namespace td

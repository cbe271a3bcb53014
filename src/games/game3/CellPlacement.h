#pragma once
// Where the views of a game-3 cell sit on the board, in board-local units
// (origin at the board centre, y up, row 0 at the top).
#include "engine/scene/Geometry.h"

namespace td {

// The views are placed from 282 and 281 rather than the touch area's 282.5.
inline engine::Vec2 CellCentre(int row, int col, float cellWidth, float cellHeight) {
    return {cellHeight * static_cast<float>(col) + cellHeight / 2 - 282,
            281 - cellWidth * static_cast<float>(row) - cellWidth / 2};
}

}  // namespace td

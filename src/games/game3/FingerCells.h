#pragma once
// The cells a finger crosses on a game-3 board between two frames, in the
// order it crosses them. A fast finger skips cells between frames; following
// its own movement through them keeps the line where the finger went, where
// a shortest route between the two cells may turn the other way round a corner.
#include <vector>

#include "engine/scene/Geometry.h"

namespace td {

struct BoardCell {
    int row = 0;
    int col = 0;
    bool operator==(const BoardCell&) const = default;
};

// Board-local positions (origin at the centre, y up, row 0 at the top) of a
// board `size` units wide and high, cut into rows x cols cells. The result
// holds every cell entered after the one under `from`, ending with the one
// under `to`; cells beyond the board's edges are left out.
std::vector<BoardCell> FingerCells(engine::Vec2 from, engine::Vec2 to, float size, int rows, int cols);

}  // namespace td

#pragma once
// The window a lost board of game 1 or 2 opens: the continue window while
// fewer than 1000 were shown since the result dialog last reset the count,
// else the game's result dialog at once. The back key closes neither.
#include "engine/scene/NodeHandle.h"

namespace td {

struct LostBoard {
    // Counts the continue window in finishCount. Returns the window opened
    // (empty when no dialog stack exists).
    static engine::NodeHandle OpenWindow(int gameId, int& finishCount, int maxNumber);
};

}  // namespace td

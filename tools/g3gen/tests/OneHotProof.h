#pragma once
// A second proof of a board's solutions that shares nothing with the
// solver but the board: its own SAT encoding (one variable per cell and
// colour instead of a colour number in bits, every wrong degree of a cell
// ruled out one assignment at a time) and its own way with closed loops (a
// loop found in a model is forbidden as it is, edge by edge, instead of
// being cut). Slower than the solver, and only for tests.
#include <vector>

#include "Board.h"

namespace g3gen::test {

// Solutions up to `limit`; each as a colour (1-based) per cell in `found`.
int countByOneHotSat(const Board& board, int limit, std::vector<std::vector<int>>* found = nullptr);

}  // namespace g3gen::test

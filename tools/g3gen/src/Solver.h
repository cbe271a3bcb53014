#pragma once
// Exact solver for a board of end points. A solution joins the two end
// points of every colour with a line of neighbouring cells, lines never
// share a cell, and every cell is covered. A line may touch itself, and two
// routes over the same cells are two solutions.
//
// The search (forced moves and branching, Search) decides most boards in a
// few branch points. When it needs more than a budget of them, the SAT
// solver (SatCount) takes over from the forced moves of the start, with the
// solutions the search has found so far blocked: a board whose first
// solution the search found quickly is then proven unique by a single SAT
// run that finds nothing.
#include <vector>

#include "Board.h"

namespace g3gen {

class Solver {
public:
    explicit Solver(const Board& board);

    // Solutions up to `limit`: count(2) tells none, exactly one, or several.
    int count(int limit = 2);
    // Colour per cell of each solution found by the last count().
    const std::vector<std::vector<int>>& found() const { return found_; }

private:
    Board board_;
    std::vector<std::vector<int>> found_;
};

}  // namespace g3gen

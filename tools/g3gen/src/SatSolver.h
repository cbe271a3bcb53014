#pragma once
// Exact solver for a board of end points on a SAT solver (CaDiCaL). Every
// pair of neighbouring cells is an edge variable (the pair is consecutive on
// a line) and every cell has one variable per colour. End points have one
// edge, every other cell two; an edge joins cells of the same colour. Such an
// assignment is a set of lines between end points of equal colour plus,
// possibly, closed loops of cells without end points. A loop found in a
// model is cut (some edge must leave its cells) and the solver runs again; a
// model without loops is a solution, which is blocked (its edges never all
// again) before looking for the next one.
#include <cstdint>
#include <vector>

#include "Board.h"

namespace g3gen {

class SatSolver {
public:
    explicit SatSolver(const Board& board);

    int count(int limit = 2);
    // Colour per cell of each solution found by the last count().
    const std::vector<std::vector<int>>& found() const { return found_; }
    // SAT calls made by the last count(), loop cuts included.
    std::uint64_t nodes() const { return nodes_; }

private:
    Board board_;
    std::uint64_t nodes_ = 0;
    std::vector<std::vector<int>> found_;
};

}  // namespace g3gen

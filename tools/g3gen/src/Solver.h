#pragma once
// Exact solver for a board of end points. A solution joins the two end
// points of every colour with a line of neighbouring cells, lines never
// share a cell, and every cell is covered. A line may touch itself, and two
// routes over the same cells are two solutions.
//
// The board is a SAT problem for CaDiCaL. Every pair of neighbouring cells
// is an edge variable (the two cells follow each other on a line) and every
// cell has a colour, written in binary. An end point has one edge and its
// own colour, every other cell two edges, and an edge joins cells of one
// colour. A model of that is a set
// of lines between end points of equal colour plus, possibly, closed loops
// of cells without end points: a loop found in a model is cut (some edge
// must leave its cells) and the SAT solver runs again; loops round a 2 x 2
// block are ruled out from the start. A model without loops is a solution;
// it is blocked (its edges never all again) and the solver looks for the
// next one, up to `limit`, so count(2) tells none, exactly one, or several.
// Boards whose chessboard shades do not add up, or whose lines would have
// to cross between end points on the edge, have no solution without a SAT
// run.
#include <vector>

#include "Board.h"

namespace g3gen {

class Solver {
public:
    explicit Solver(const Board& board);

    int count(int limit = 2);
    // Colour per cell of each solution found by the last count().
    const std::vector<std::vector<int>>& found() const { return found_; }

private:
    Board board_;
    std::vector<std::vector<int>> found_;
};

}  // namespace g3gen

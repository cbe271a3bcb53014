#pragma once
// Counts the solutions of a board as a SAT problem for CaDiCaL. Every edge
// of the board's graph is a variable, and every cell has a colour written in
// binary. An end point has one edge and its own colour, every other cell two
// edges, and an edge joins cells of one colour. A model of that is a set of
// lines between end points of equal colour plus, possibly, closed loops of
// cells without end points: a loop found in a model is cut (some edge must
// leave its cells) and the SAT solver runs again; loops round a 2 x 2 block
// are ruled out from the start. A model without loops is a solution; it is
// blocked (its edges never all again) and the solver looks for the next one.
#include <vector>

#include "Deduction.h"

namespace g3gen {

class SatCount {
public:
    explicit SatCount(const Graph& graph);

    // Solutions up to `limit` other than the `known` ones (each given by its
    // edges switched on). Edges that `settled` has on or off are taken as
    // given; they must be true of every solution.
    int count(int limit, const std::vector<std::vector<int>>& known = {}, const Deduction::State* settled = nullptr);

    // Colour per cell, and the edges switched on, of each solution found.
    const std::vector<std::vector<int>>& found() const { return found_; }
    const std::vector<std::vector<int>>& foundEdges() const { return foundEdges_; }

private:
    const Graph& g_;
    std::vector<std::vector<int>> found_, foundEdges_;
};

}  // namespace g3gen

#pragma once
// Counts the solutions of a board by forced moves and branching: make every
// forced move (Deduction), then take the cell that needs one more edge and
// has the fewest open ones, and try each of them in turn. A board that
// forced moves alone solve needs no branch at all.
#include <vector>

#include "Deduction.h"

namespace g3gen {

class Search {
public:
    explicit Search(const Board& board);

    // Solutions up to `limit`, or -1 when the search needed more than
    // `budget` branch points (a negative budget: no bound).
    int count(int limit, long budget = -1);
    // The same from a given state of this board instead of the start.
    int countFrom(const Deduction::State& from, int limit, long budget = -1);
    Deduction& deduction() { return deduction_; }

    const Graph& graph() const { return graph_; }
    // Colour per cell, and the edges switched on, of each solution found.
    const std::vector<std::vector<int>>& found() const { return found_; }
    const std::vector<std::vector<int>>& foundEdges() const { return foundEdges_; }
    // Branch points the last count() took (0: forced moves alone decided it).
    long branches() const { return branches_; }
    // The board after the forced moves of the start (valid when it has a solution).
    const Deduction::State& root() const { return stack_.front(); }

private:
    bool descend(int depth);

    Graph graph_;
    Deduction deduction_;
    std::vector<Deduction::State> stack_;
    std::vector<std::vector<int>> found_, foundEdges_;
    int limit_ = 2;
    long budget_ = -1, branches_ = 0;
};

}  // namespace g3gen

#pragma once
// A board as a graph: every pair of neighbouring cells is an edge (the two
// cells follow each other on a line). An end point takes one edge of a
// solution and its own colour, every other cell two edges. The exact
// solvers (the deduction search and the SAT encoding) both work on it.
#include <array>
#include <vector>

#include "Board.h"

namespace g3gen {

constexpr int kMaxEdges = 2 * kMaxSize * (kMaxSize - 1);

struct Graph {
    explicit Graph(const Board& board);

    int size, cells, colours;
    std::vector<std::array<int, 2>> edges;   // the two cells of each edge, in reading order
    std::vector<std::array<int, 4>> edgeAt;  // each cell's edge up, right, down, left, or -1
    std::vector<int> endColour;              // 0-based colour of an end point, -1 elsewhere
    std::vector<std::array<int, 2>> ends;    // the two end cells of each colour

    int need(int cell) const { return endColour[static_cast<std::size_t>(cell)] >= 0 ? 1 : 2; }
    int across(int e, int cell) const {
        const auto& [a, b] = edges[static_cast<std::size_t>(e)];
        return a == cell ? b : a;
    }
    // False for boards that plainly have no solution: two end points on one
    // cell, chessboard shades that do not add up, or two colours whose end
    // points alternate along the edge of the board. Search and SAT alike
    // would need an exponential proof for the last two.
    bool possible() const { return possible_; }

private:
    bool possible_ = true;
};

}  // namespace g3gen

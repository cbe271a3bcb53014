#pragma once
// A filled board: for every colour, its line as the cells from one end point
// to the other. Line k - 1 belongs to colour k.
#include <string>
#include <vector>

#include "Board.h"

namespace g3gen {

struct Solution {
    int size = 0;
    std::vector<std::vector<int>> lines;

    Board board() const;
    // Colour per cell (0 where no line passes).
    std::vector<int> colours() const;
    // Empty when the lines cover every cell exactly once, each is a chain of
    // adjacent cells with at least one cell between its end points;
    // otherwise the first fault found.
    std::string fault() const;
};

}  // namespace g3gen

#pragma once
// A puzzle as the player sees it: a square board and, for every colour,
// its two end points. Colour k (1-based) owns ends[k - 1].
#include <array>
#include <vector>

#include "Grid.h"

namespace g3gen {

struct Board {
    int size = 0;
    std::vector<std::array<int, 2>> ends;

    int colours() const { return static_cast<int>(ends.size()); }
    Grid grid() const { return Grid(size); }
};

}  // namespace g3gen

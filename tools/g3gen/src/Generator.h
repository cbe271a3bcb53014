#pragma once
// Makes boards with exactly one solution. A board starts as a random path
// through every cell (grown by random "backbite" moves), cut into lines of
// at least three cells and shuffled by moving end cells between touching
// lines. The solver then looks for a second solution; while there is one,
// the line through a cell where the two solutions differ is cut there (an
// end point pins that cell) and, to keep the number of colours, two lines
// whose ends touch are joined, preferably lines that touch nowhere else.
// After a number of such repairs without success a fresh layout is tried.
#include <cstdint>
#include <optional>

#include "Solution.h"

namespace g3gen {

struct BoardShape {
    int size = 5;
    int colours = 5;     // colours of the layout before any cut
    int maxColours = 6;  // cuts never go beyond this
};

class Generator {
public:
    // Deterministic for a given shape and seed; nullopt when no unique board
    // was found within the attempt budget.
    static std::optional<Solution> generate(const BoardShape& shape, std::uint64_t seed);
};

}  // namespace g3gen

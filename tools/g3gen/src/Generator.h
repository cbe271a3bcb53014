#pragma once
// Makes boards with exactly one solution. A board starts as a random path
// through every cell (grown by random "backbite" moves), cut into lines of
// at least three cells and shuffled by moving end cells between touching
// lines. The solver then looks for a second solution; while there is one,
// the line through a cell where the two solutions differ is cut there (an
// end point pins that cell) and, to keep the number of colours, two lines
// whose ends touch are joined, preferably lines that touch nowhere else.
// After a number of such repairs without success a fresh layout is tried.
//
// Hard boards have few colours for their size, so long lines. harden()
// takes a unique board and lowers its number of colours: it joins two lines
// whose ends touch and, when no join keeps the board unique, moves a few
// end cells onto touching lines (each move also keeping it unique), then
// tries the joins again.
#include <cstdint>
#include <optional>

#include "Solution.h"

namespace g3gen {

struct BoardShape {
    int size = 5;
    int colours = 5;
};

class Generator {
public:
    // Deterministic for a given shape and seed; nullopt when no unique board
    // was found within the attempt budget.
    static std::optional<Solution> generate(const BoardShape& shape, std::uint64_t seed);
    // A unique board with at most the colours of `board`, after at most
    // `budget` solver runs. Deterministic for a given board and seed.
    static Solution harden(Solution board, std::uint64_t seed, int budget);
};

}  // namespace g3gen

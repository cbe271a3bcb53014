#pragma once
// What makes a board dull, and how far a player must look ahead to solve it.
//
// Dull: many short lines (one or two cells between the end points: little to
// find), long runs where two lines go straight side by side (filling stripes,
// not solving), or one line covering a large share of the board.
//
// Look-ahead: the forced moves of the start (Deduction) settle some share of
// the cells; the rest needs branching. A board the forced moves solve alone
// asks for no look-ahead at all; otherwise the branch points that the search
// needs to solve it and prove that nothing else fits count how much trying
// out a player must do.
#include <optional>

#include "Solution.h"

namespace g3gen {

struct Dullness {
    double shortLines = 0;    // share of the lines with at most two cells between their end points
    int parallelRun = 0;      // longest run of cells where two lines go straight side by side
    double longestLine = 0;   // share of the board's cells on its longest line
};

struct LookAhead {
    double forced = 0;  // share of the cells settled by the forced moves of the start
    long branches = 0;  // branch points of the search that solves the board and proves it unique
};

Dullness measureDullness(const Solution& solution);
// The limits a playable board keeps to, for its size.
bool isDull(const Dullness& d, int size);

// Nothing when the search needs more than `budget` branch points.
std::optional<LookAhead> measureLookAhead(const Board& board, long budget);
// Easier first: fewer branch points, then more cells forced.
bool easier(const LookAhead& a, const LookAhead& b);

}  // namespace g3gen

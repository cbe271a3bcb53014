#pragma once
// The board text of a checkpoint: "[[c,s],[c,s],...]]" with one pair per
// cell in index order; c is the cell's colour, s is 0 for an end point and
// otherwise the cell's position 1, 2, 3 ... along its line.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Solution.h"

namespace g3gen {

using CellPair = std::pair<int, int>;

// Writes the text, numbering each line from its first cell.
std::string encodeMaps(const Solution& solution);

// Reads the pairs; nullopt with the reason in error when the text is not
// exactly in the format above.
std::optional<std::vector<CellPair>> parseMaps(std::string_view text, std::string& error);

// Rebuilds the lines from the pairs of a size x size board with the given
// number of colours, checking every rule of the format: colours 1..colours
// all present, two end points each, steps 1..L-2 each once and every step a
// neighbour of the one before, the first step beside an end point and the
// last step beside the other. Each line starts at the end point next to
// step 1.
std::optional<Solution> linesFromPairs(int size, int colours, const std::vector<CellPair>& pairs,
                                       std::string& error);

// The game's hint rebuilds a line by starting at the first end point it
// finds around the step-1 cell (up, right, down, left) and then following
// the steps. True when that order is a chain of neighbours for this line.
bool hintOrderIsChain(const Grid& grid, const std::vector<int>& line);

}  // namespace g3gen

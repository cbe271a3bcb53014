/*
 * Derives the end points and the colour map from the stored lines, and checks those lines. board()
 * needs non-empty lines and colours() needs cells on the board; neither tests this, while fault()
 * does.
 */
#include "Solution.h"

namespace g3gen {

Board Solution::board() const {
    Board b;
    b.size = size;
    // Keeps the order of lines, so index k means the same colour in ends and in lines.
    for (const auto& line : lines) b.ends.push_back({line.front(), line.back()});
    return b;
}

std::vector<int> Solution::colours() const {
    std::vector<int> out((size * size), 0);
    for (std::size_t k = 0; k < lines.size(); ++k)
        for (int cell : lines[k]) out[cell] = static_cast<int>(k) + 1;
    return out;
}

std::string Solution::fault() const {
    if (size < 2 || size > kMaxSize) return "board size " + std::to_string(size) + " out of range";
    if (lines.empty() || static_cast<int>(lines.size()) > kMaxColours) return "bad number of colours";
    const Grid grid(size);
    std::vector<int> seen(grid.cells(), 0);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const auto& line = lines[k];
        const std::string colour = "colour " + std::to_string(k + 1);
        if (line.size() < 3) return colour + " has no cell between its end points";
        for (std::size_t i = 0; i < line.size(); ++i) {
            const int cell = line[i];
            // The range test comes first because seen is indexed by the cell and adjacent()
            // expects cells on the board.
            if (cell < 0 || cell >= grid.cells()) return colour + " leaves the board";
            // The old count is tested, so the first visit passes and a second one, by this line or
            // another, is reported.
            if (seen[cell]++) return "cell " + std::to_string(cell) + " is used twice";
            if (i > 0 && !grid.adjacent(line[i - 1], cell)) return colour + " jumps between cells";
        }
    }
    for (int cell = 0; cell < grid.cells(); ++cell)
        if (!seen[cell]) return "cell " + std::to_string(cell) + " is empty";
    return {};
}

}  // namespace g3gen

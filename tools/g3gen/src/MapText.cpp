/*
 * Turns lines into board text and board text back into lines. Reading takes two stages: parseMaps
 * checks only the spelling and yields pairs in cell order, then linesFromPairs checks them against
 * the size and colour count and puts each colour's cells in order. Both stop at the first problem
 * with a message in error, and leave error untouched on success. The chain test works on a
 * finished line and needs no text.
 */
#include "MapText.h"

#include <algorithm>
#include <charconv>

namespace g3gen {

std::string encodeMaps(const Solution& solution) {
    const std::size_t cells = (solution.size * solution.size);
    // A cell that no line covers stays {0, 0}; linesFromPairs refuses such a pair because colours
    // start at 1.
    std::vector<CellPair> pairs(cells, {0, 0});
    for (std::size_t k = 0; k < solution.lines.size(); ++k) {
        const auto& line = solution.lines[k];
        for (std::size_t i = 0; i < line.size(); ++i) {
            // Both ends get step 0, so a first line of cells 0, 1, 2, 7 is written with the steps
            // 0, 1, 2, 0.
            const bool end = i == 0 || i + 1 == line.size();
            pairs[line[i]] = {static_cast<int>(k) + 1, end ? 0 : static_cast<int>(i)};
        }
    }
    std::string out = "[";
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (i) out += ',';
        out += '[' + std::to_string(pairs[i].first) + ',' + std::to_string(pairs[i].second) + ']';
    }
    return out + ']';
}

namespace {

// Moves pos only on success, so an error message can point at the place where the number should
// start. The digit test also keeps out a minus sign, which from_chars would accept; a number too
// large for int fails through ec.
bool readNumber(std::string_view text, std::size_t& pos, int& out) {
    if (pos >= text.size() || text[pos] < '0' || text[pos] > '9') return false;
    // No leading zeros except "0" itself, so every number has one spelling.
    if (text[pos] == '0' && pos + 1 < text.size() && text[pos + 1] >= '0' && text[pos + 1] <= '9') return false;
    const auto [end, ec] = std::from_chars(text.data() + pos, text.data() + text.size(), out);
    if (ec != std::errc()) return false;
    pos = (end - text.data());
    return true;
}

// At the end of the text substr gives an empty view and the comparison fails. On failure pos stays
// put, so the caller can try another token at the same place.
bool expect(std::string_view text, std::size_t& pos, std::string_view what) {
    if (text.substr(pos, what.size()) != what) return false;
    pos += what.size();
    return true;
}

}  // namespace

std::optional<std::vector<CellPair>> parseMaps(std::string_view text, std::string& error) {
    std::vector<CellPair> pairs;
    std::size_t pos = 0;
    if (!expect(text, pos, "[[")) {
        error = "board text does not begin with \"[[\"";
        return std::nullopt;
    }
    for (;;) {
        CellPair p;
        if (!readNumber(text, pos, p.first) || !expect(text, pos, ",") || !readNumber(text, pos, p.second)) {
            error = "board text: bad pair at character " + std::to_string(pos);
            return std::nullopt;
        }
        pairs.push_back(p);
        if (expect(text, pos, "],[")) continue;
        // When "]]" matches but more text follows, pos has already moved past it, so the message
        // points at the extra text: "[[1,0]]x" reports character 7.
        if (expect(text, pos, "]]") && pos == text.size()) return pairs;
        error = "board text: expected \"],[\" or a final \"]]\" at character " + std::to_string(pos);
        return std::nullopt;
    }
}

std::optional<Solution> linesFromPairs(int size, int colours, const std::vector<CellPair>& pairs,
                                       std::string& error) {
    if (size < 2 || size > kMaxSize) {
        error = "board size " + std::to_string(size) + " out of range";
        return std::nullopt;
    }
    if (colours < 1 || colours > kMaxColours) {
        error = "colour count " + std::to_string(colours) + " out of range";
        return std::nullopt;
    }
    const Grid grid(size);
    if (static_cast<int>(pairs.size()) != grid.cells()) {
        error = "board text has " + std::to_string(pairs.size()) + " pairs, expected " + std::to_string(grid.cells());
        return std::nullopt;
    }
    std::vector<std::vector<int>> ends(colours);
    // Slot 0 is never filled, because cells with step 0 go to ends instead.
    std::vector<std::vector<int>> byStep(colours);  // cell at step s, or -1
    for (int cell = 0; cell < grid.cells(); ++cell) {
        const auto [c, s] = pairs[cell];
        if (c < 1 || c > colours) {
            error = "cell " + std::to_string(cell) + " has colour " + std::to_string(c) + " outside 1.." +
                    std::to_string(colours);
            return std::nullopt;
        }
        const auto k = (c - 1);
        if (s == 0) {
            ends[k].push_back(cell);
            continue;
        }
        // This bound comes before the resize below, so a huge step in the text cannot ask for a
        // huge vector.
        if (s >= grid.cells()) {
            error = "cell " + std::to_string(cell) + " has step " + std::to_string(s) + " beyond the board";
            return std::nullopt;
        }
        auto& steps = byStep[k];
        // Steps may arrive in any order. Steps 1 and 3 alone give size 4 with -1 left in slot 2,
        // which is reported later as a missing step.
        if (static_cast<int>(steps.size()) <= s) steps.resize(static_cast<std::size_t>(s) + 1, -1);
        if (steps[s] != -1) {
            error = "colour " + std::to_string(c) + " has step " + std::to_string(s) + " twice";
            return std::nullopt;
        }
        steps[s] = cell;
    }
    Solution solution;
    solution.size = size;
    for (std::size_t k = 0; k < ends.size(); ++k) {
        const std::string colour = "colour " + std::to_string(k + 1);
        if (ends[k].size() != 2) {
            error = colour + " has " + std::to_string(ends[k].size()) + " end points, expected 2";
            return std::nullopt;
        }
        const auto& steps = byStep[k];
        // Any step of 1 or more makes the vector at least two long, so a shorter one means that
        // the colour has only end points.
        if (steps.size() < 2) {
            error = colour + " has no cell between its end points";
            return std::nullopt;
        }
        // Gaps are ruled out first, so the adjacency loop below never passes -1 to the grid.
        for (std::size_t s = 1; s < steps.size(); ++s)
            if (steps[s] == -1) {
                error = colour + " misses step " + std::to_string(s);
                return std::nullopt;
            }
        for (std::size_t s = 2; s < steps.size(); ++s)
            if (!grid.adjacent(steps[s - 1], steps[s])) {
                error = colour + ": step " + std::to_string(s) + " is not beside step " + std::to_string(s - 1);
                return std::nullopt;
            }
        // Start at an end point beside step 1 whose partner lies beside the last step.
        const int first = steps[1], last = steps.back();
        int start = -1;
        // Both ends are tested together because step 1 may touch both of them while only one order
        // fits. If both orders fit, as with a single middle cell, the end with the lower cell
        // index becomes the start.
        for (int e = 0; e < 2 && start < 0; ++e)
            if (grid.adjacent(ends[k][e], first) && grid.adjacent(ends[k][1 - e], last)) start = e;
        if (start < 0) {
            error = colour + ": the line does not run from one end point to the other";
            return std::nullopt;
        }
        std::vector<int> line{ends[k][start]};
        line.insert(line.end(), steps.begin() + 1, steps.end());
        line.push_back(ends[k][1 - start]);
        solution.lines.push_back(std::move(line));
    }
    return solution;
}

bool hintOrderIsChain(const Grid& grid, const std::vector<int>& line) {
    if (line.size() < 3) return false;
    const int stepOne = line[1];
    for (int d = 0; d < 4; ++d) {
        const int n = grid.neighbour(stepOne, d);
        if (n == line.front()) return true;
        if (n == line.back()) return grid.adjacent(line.front(), line[line.size() - 2]);
    }
    return false;
}

}  // namespace g3gen

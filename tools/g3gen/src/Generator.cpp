#include "Generator.h"

#include <algorithm>
#include <stdexcept>

#include "MapText.h"
#include "Rng.h"
#include "Solver.h"

namespace g3gen {

namespace {

constexpr int kLayouts = 400;
constexpr int kRepairs = 60;  // cut-and-join rounds on one layout
constexpr int kMinLine = 3;

// A path through every cell: a serpentine, mixed by backbite moves (an end
// steps onto a neighbouring cell of the path, and the part of the path up
// to that cell is reversed so that the path stays one chain).
std::vector<int> randomCoveringPath(const Grid& grid, Rng& rng) {
    const int n = grid.size(), cells = grid.cells();
    std::vector<int> path, pos(cells);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) path.push_back(r * n + (r % 2 ? n - 1 - c : c));
    auto reindex = [&](int from, int to) {
        for (int i = from; i < to; ++i) pos[path[i]] = i;
    };
    reindex(0, cells);
    for (int step = 0; step < 40 * cells; ++step) {
        const bool front = rng.range(0, 1) == 0;
        const int end = front ? path.front() : path.back();
        const int v = grid.neighbour(end, rng.range(0, 3));
        if (v < 0) continue;
        const int i = pos[v];
        if (front && i >= 2) {
            std::reverse(path.begin(), path.begin() + i);
            reindex(0, i);
        } else if (!front && i <= cells - 3) {
            std::reverse(path.begin() + i + 1, path.end());
            reindex(i + 1, cells);
        }
    }
    return path;
}

// Cuts the path into `count` lines of at least kMinLine cells, lengths drawn
// uniformly among all such splits.
std::vector<std::vector<int>> cut(const std::vector<int>& path, int count, Rng& rng) {
    const int spare = static_cast<int>(path.size()) - kMinLine * count;
    std::vector<char> bars(static_cast<std::size_t>(spare + count - 1), 0);
    for (int placed = 0; placed < count - 1;) {
        auto& b = bars[static_cast<std::size_t>(rng.range(0, static_cast<int>(bars.size()) - 1))];
        if (!b) b = 1, ++placed;
    }
    std::vector<std::vector<int>> lines(1);
    auto it = path.begin();
    auto take = [&](int n) {
        lines.back().insert(lines.back().end(), it, it + n);
        it += n;
    };
    take(kMinLine);
    for (char bar : bars) {
        if (bar) {
            lines.emplace_back();
            take(kMinLine);
        } else {
            take(1);
        }
    }
    return lines;
}

// Moves end cells from one line to a line whose end touches them; keeps
// every line at kMinLine cells or more.
void shuffleEnds(const Grid& grid, std::vector<std::vector<int>>& lines, Rng& rng) {
    std::vector<int> owner(grid.cells());
    for (std::size_t k = 0; k < lines.size(); ++k)
        for (int c : lines[k]) owner[c] = static_cast<int>(k);
    for (int step = 0; step < 2 * grid.cells(); ++step) {
        auto& from = lines[rng.range(0, static_cast<int>(lines.size()) - 1)];
        if (static_cast<int>(from.size()) <= kMinLine) continue;
        const bool fromFront = rng.range(0, 1) == 0;
        const int cell = fromFront ? from.front() : from.back();
        const int v = grid.neighbour(cell, rng.range(0, 3));
        if (v < 0) continue;
        auto& to = lines[owner[v]];
        if (&to == &from) continue;
        if (to.front() == v) to.insert(to.begin(), cell);
        else if (to.back() == v) to.push_back(cell);
        else continue;
        owner[cell] = owner[v];
        if (fromFront) from.erase(from.begin());
        else from.pop_back();
    }
}

// Turns lines end for end where needed so that the game's hint redraws each
// one in order. False when some line cannot be drawn either way.
bool orientForHints(const Grid& grid, std::vector<std::vector<int>>& lines) {
    for (auto& line : lines) {
        if (hintOrderIsChain(grid, line)) continue;
        std::reverse(line.begin(), line.end());
        if (!hintOrderIsChain(grid, line)) return false;
    }
    return true;
}

// Cuts a line at a cell where another solution differs from ours, so that
// the cell becomes an end point. False when no such cut keeps both halves
// long enough.
bool cutAtDifference(std::vector<std::vector<int>>& lines, const std::vector<int>& ours,
                     const std::vector<int>& theirs, Rng& rng) {
    std::vector<int> differing;
    for (std::size_t c = 0; c < ours.size(); ++c)
        if (ours[c] != theirs[c]) differing.push_back(static_cast<int>(c));
    if (differing.empty()) return false;  // same cells, another route: no cut pins it
    const int offset = rng.range(0, static_cast<int>(differing.size()) - 1);
    for (std::size_t i = 0; i < differing.size(); ++i) {
        const int cell = differing[(i + static_cast<std::size_t>(offset)) % differing.size()];
        auto& line = lines[ours[cell] - 1];
        const int len = static_cast<int>(line.size());
        const int at = static_cast<int>(std::find(line.begin(), line.end(), cell) - line.begin());
        // The first half ends at j, the second begins at j + 1; the cell is one of the two.
        for (int j : {at, at - 1}) {
            if (j + 1 < kMinLine || len - (j + 1) < kMinLine) continue;
            std::vector<int> tail(line.begin() + j + 1, line.end());
            line.resize(static_cast<std::size_t>(j + 1));
            lines.push_back(std::move(tail));
            return true;
        }
    }
    return false;
}

// Joins two lines whose end cells touch, other than the pair just cut
// apart (the last two lines). False when no such pair exists.
bool joinTouchingLines(const Grid& grid, std::vector<std::vector<int>>& lines, Rng& rng) {
    struct Join {
        std::size_t a, b;
        bool aFront, bFront;
    };
    std::vector<int> owner(grid.cells());
    for (std::size_t k = 0; k < lines.size(); ++k)
        for (int c : lines[k]) owner[c] = static_cast<int>(k);
    // Lines that touch themselves often leave room for a shortcut, and a
    // board with a shortcut has a second solution: prefer joins of lines
    // that meet only at the joining cells.
    auto meetOnce = [&](std::size_t a, std::size_t b) {
        int contacts = 0;
        for (int c : lines[b])
            for (int d = 0; d < 4; ++d) {
                const int n = grid.neighbour(c, d);
                contacts += n >= 0 && owner[n] == static_cast<int>(a);
            }
        return contacts == 1;
    };
    std::vector<Join> joins, clean;
    const std::size_t cutA = lines.size() - 2, cutB = lines.size() - 1;
    for (std::size_t a = 0; a < lines.size(); ++a)
        for (std::size_t b = a + 1; b < lines.size(); ++b) {
            if (a == cutA && b == cutB) continue;
            for (bool af : {true, false})
                for (bool bf : {true, false})
                    if (grid.adjacent(af ? lines[a].front() : lines[a].back(), bf ? lines[b].front() : lines[b].back())) {
                        joins.push_back({a, b, af, bf});
                        if (meetOnce(a, b)) clean.push_back(joins.back());
                    }
        }
    if (joins.empty()) return false;
    if (!clean.empty()) joins.swap(clean);
    const Join j = joins[static_cast<std::size_t>(rng.range(0, static_cast<int>(joins.size()) - 1))];
    auto& a = lines[j.a];
    auto b = std::move(lines[j.b]);
    if (j.aFront) std::reverse(a.begin(), a.end());  // a now ends at the joining cell
    if (!j.bFront) std::reverse(b.begin(), b.end());  // b now starts at it
    a.insert(a.end(), b.begin(), b.end());
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(j.b));
    return true;
}

}  // namespace

std::optional<Solution> Generator::generate(const BoardShape& shape, std::uint64_t seed) {
    if (shape.size < 2 || shape.size > kMaxSize || shape.colours < 1 || shape.maxColours > kMaxColours ||
        shape.colours * kMinLine > shape.size * shape.size)
        throw std::invalid_argument("board shape out of range");
    const Grid grid(shape.size);
    Rng rng(seed);
    for (int layout = 0; layout < kLayouts; ++layout) {
        Solution sol;
        sol.size = shape.size;
        sol.lines = cut(randomCoveringPath(grid, rng), shape.colours, rng);
        shuffleEnds(grid, sol.lines, rng);
        for (int repairs = 0;;) {
            if (!orientForHints(grid, sol.lines)) break;
            Solver solver(sol.board());
            const int found = solver.count(2);
            if (found == 1) return sol;
            if (found == 0) throw std::logic_error("solver missed the layout's own solution");
            const auto ours = sol.colours();
            const auto& theirs = solver.found()[0] == ours ? solver.found()[1] : solver.found()[0];
            if (++repairs > kRepairs || !cutAtDifference(sol.lines, ours, theirs, rng)) break;
            if (sol.lines.size() > static_cast<std::size_t>(shape.maxColours) &&
                !joinTouchingLines(grid, sol.lines, rng))
                break;
        }
    }
    return std::nullopt;
}

}  // namespace g3gen

#include "Generator.h"

#include <algorithm>
#include <stdexcept>

#include "LocalUniqueness.h"
#include "MapText.h"
#include "Rng.h"
#include "Solver.h"

namespace g3gen {

namespace {

constexpr int kLayouts = 40;
constexpr int kMovesPerCell = 12;  // changes tried on one layout
constexpr int kWindow = 4;
constexpr int kMinLine = 3;
constexpr int kWalk = 3;         // end moves between two rounds of joins
constexpr int kWalkTries = 400;  // random picks for them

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

// The line that holds each cell.
std::vector<int> owners(const Grid& grid, const std::vector<std::vector<int>>& lines) {
    std::vector<int> owner(static_cast<std::size_t>(grid.cells()));
    for (std::size_t k = 0; k < lines.size(); ++k)
        for (int c : lines[k]) owner[static_cast<std::size_t>(c)] = static_cast<int>(k);
    return owner;
}

// Tries one random move of an end cell of line `from` (a random line when
// -1) onto a line whose end touches it; keeps every line at kMinLine cells
// or more. False when the random pick was no such move.
bool moveEnd(const Grid& grid, std::vector<std::vector<int>>& lines, std::vector<int>& owner, Rng& rng, int from = -1) {
    auto& line = lines[static_cast<std::size_t>(from >= 0 ? from : rng.range(0, static_cast<int>(lines.size()) - 1))];
    if (static_cast<int>(line.size()) <= kMinLine) return false;
    const bool fromFront = rng.range(0, 1) == 0;
    const int cell = fromFront ? line.front() : line.back();
    const int v = grid.neighbour(cell, rng.range(0, 3));
    if (v < 0) return false;
    auto& to = lines[static_cast<std::size_t>(owner[static_cast<std::size_t>(v)])];
    if (&to == &line) return false;
    if (to.front() == v) to.insert(to.begin(), cell);
    else if (to.back() == v) to.push_back(cell);
    else return false;
    owner[static_cast<std::size_t>(cell)] = owner[static_cast<std::size_t>(v)];
    if (fromFront) line.erase(line.begin());
    else line.pop_back();
    return true;
}

// Mixes the layout by many random end moves.
void shuffleEnds(const Grid& grid, std::vector<std::vector<int>>& lines, Rng& rng) {
    std::vector<int> owner = owners(grid, lines);
    for (int step = 0; step < 2 * grid.cells(); ++step) moveEnd(grid, lines, owner, rng);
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

// Cuts the line through `cell` into two, the cell ending one of them; the
// two halves become the last two lines. False when no such cut keeps both
// halves at kMinLine cells or more.
bool cutAt(std::vector<std::vector<int>>& lines, const std::vector<int>& owner, int cell) {
    const auto k = static_cast<std::size_t>(owner[static_cast<std::size_t>(cell)]);
    const int len = static_cast<int>(lines[k].size());
    const int at = static_cast<int>(std::find(lines[k].begin(), lines[k].end(), cell) - lines[k].begin());
    // The first half ends at j, the second begins at j + 1.
    for (int j : {at, at - 1}) {
        if (j + 1 < kMinLine || len - (j + 1) < kMinLine) continue;
        std::vector<int> line = std::move(lines[k]);
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(k));
        lines.emplace_back(line.begin(), line.begin() + j + 1);
        lines.emplace_back(line.begin() + j + 1, line.end());
        return true;
    }
    return false;
}

// Cuts a line at a cell where another solution differs from ours, so that
// the cell becomes an end point. False when no such cut keeps both halves
// long enough.
bool cutAtDifference(const Grid& grid, std::vector<std::vector<int>>& lines, const std::vector<int>& ours,
                     const std::vector<int>& theirs, Rng& rng) {
    std::vector<int> differing;
    for (std::size_t c = 0; c < ours.size(); ++c)
        if (ours[c] != theirs[c]) differing.push_back(static_cast<int>(c));
    if (differing.empty()) return false;  // same cells, another route: no cut pins it
    const std::vector<int> owner = owners(grid, lines);
    const int offset = rng.range(0, static_cast<int>(differing.size()) - 1);
    for (std::size_t i = 0; i < differing.size(); ++i)
        if (cutAt(lines, owner, differing[(i + static_cast<std::size_t>(offset)) % differing.size()])) return true;
    return false;
}

// Two lines whose end cells touch, and which of their ends touch.
struct Join {
    std::size_t a, b;
    bool aFront, bFront;
};

std::vector<Join> touchingJoins(const Grid& grid, const std::vector<std::vector<int>>& lines) {
    std::vector<Join> joins;
    for (std::size_t a = 0; a < lines.size(); ++a)
        for (std::size_t b = a + 1; b < lines.size(); ++b)
            for (bool af : {true, false})
                for (bool bf : {true, false})
                    if (grid.adjacent(af ? lines[a].front() : lines[a].back(), bf ? lines[b].front() : lines[b].back()))
                        joins.push_back({a, b, af, bf});
    return joins;
}

// Makes the two lines of j one line, in place of line j.a.
void applyJoin(std::vector<std::vector<int>>& lines, const Join& j) {
    auto& a = lines[j.a];
    auto b = std::move(lines[j.b]);
    if (j.aFront) std::reverse(a.begin(), a.end());  // a now ends at the joining cell
    if (!j.bFront) std::reverse(b.begin(), b.end());  // b now starts at it
    a.insert(a.end(), b.begin(), b.end());
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(j.b));
}

// Joins two lines whose end cells touch, other than the pair just cut
// apart (the last two lines). False when no such pair exists.
bool joinTouchingLines(const Grid& grid, std::vector<std::vector<int>>& lines, Rng& rng) {
    const std::vector<int> owner = owners(grid, lines);
    // Lines that touch themselves often leave room for a shortcut, and a
    // board with a shortcut has a second solution: prefer joins of lines
    // that meet only at the joining cells.
    auto meetOnce = [&](std::size_t a, std::size_t b) {
        int contacts = 0;
        for (int c : lines[b])
            for (int d = 0; d < 4; ++d) {
                const int n = grid.neighbour(c, d);
                contacts += n >= 0 && owner[static_cast<std::size_t>(n)] == static_cast<int>(a);
            }
        return contacts == 1;
    };
    const std::size_t cutA = lines.size() - 2, cutB = lines.size() - 1;
    std::vector<Join> joins, clean;
    for (const Join& j : touchingJoins(grid, lines)) {
        if (j.a == cutA && j.b == cutB) continue;
        joins.push_back(j);
        if (meetOnce(j.a, j.b)) clean.push_back(j);
    }
    if (joins.empty()) return false;
    if (!clean.empty()) joins.swap(clean);
    applyJoin(lines, joins[static_cast<std::size_t>(rng.range(0, static_cast<int>(joins.size()) - 1))]);
    return true;
}

bool isUnique(const Solution& sol) { return Solver(sol.board()).count(2) == 1; }

}  // namespace

std::optional<Solution> Generator::generate(const BoardShape& shape, std::uint64_t seed) {
    if (shape.size < 2 || shape.size > kMaxSize || shape.colours < 1 || shape.colours > kMaxColours ||
        shape.colours * kMinLine > shape.size * shape.size)
        throw std::invalid_argument("board shape out of range");
    const Grid grid(shape.size);
    Rng rng(seed);
    const int moves = kMovesPerCell * grid.cells();
    for (int layout = 0; layout < kLayouts; ++layout) {
        Solution sol;
        sol.size = shape.size;
        sol.lines = cut(randomCoveringPath(grid, rng), shape.colours, rng);
        shuffleEnds(grid, sol.lines, rng);
        LocalUniqueness local(shape.size, kWindow);
        local.update(sol);
        for (int move = 0; move < moves; ++move) {
            Solution next = sol;
            if (local.ambiguous() == 0) {
                // Every window has one filling: the exact solver decides, and
                // a second solution it finds is pinned where it differs.
                if (!orientForHints(grid, sol.lines)) break;
                Solver solver(sol.board());
                const int found = solver.count(2);
                if (found == 1) return sol;
                if (found == 0) throw std::logic_error("solver missed the layout's own solution");
                const auto ours = sol.colours();
                const auto& theirs = solver.found()[0] == ours ? solver.found()[1] : solver.found()[0];
                if (!cutAtDifference(grid, next.lines, ours, theirs, rng) || !joinTouchingLines(grid, next.lines, rng)) break;
                local.update(next, changedCells(sol, next));
                sol = std::move(next);
                continue;
            }
            // Change the layout where a window is ambiguous; keep the change
            // when no more windows are.
            const int cell = local.pickCell(rng);
            std::vector<int> owner = owners(grid, next.lines);
            const bool changed = rng.range(0, 1) ? moveEnd(grid, next.lines, owner, rng, owner[static_cast<std::size_t>(cell)])
                                                 : cutAt(next.lines, owner, cell) && joinTouchingLines(grid, next.lines, rng);
            if (!changed) continue;
            LocalUniqueness trial = local;
            trial.update(next, changedCells(sol, next));
            if (trial.ambiguous() > local.ambiguous()) continue;
            sol = std::move(next);
            local = std::move(trial);
        }
    }
    return std::nullopt;
}

Solution Generator::harden(Solution sol, std::uint64_t seed, int budget) {
    const Grid grid(sol.size);
    Rng rng(seed);
    int runs = 0;
    // A changed board is kept when the hint can still draw its lines and it
    // still has one solution.
    auto keep = [&](Solution& changed) {
        if (!orientForHints(grid, changed.lines)) return false;
        ++runs;
        if (!isUnique(changed)) return false;
        sol = std::move(changed);
        return true;
    };
    while (runs < budget) {
        const int before = runs;
        auto joins = touchingJoins(grid, sol.lines);
        for (std::size_t i = joins.size(); i > 1; --i)
            std::swap(joins[i - 1], joins[static_cast<std::size_t>(rng.range(0, static_cast<int>(i) - 1))]);
        bool joined = false;
        for (const Join& j : joins) {
            if (runs >= budget) break;
            Solution changed = sol;
            applyJoin(changed.lines, j);
            if ((joined = keep(changed))) break;
        }
        if (joined) continue;
        // No join keeps the board unique: step to a neighbouring unique board.
        for (int moved = 0, tries = 0; moved < kWalk && runs < budget && tries < kWalkTries; ++tries) {
            Solution changed = sol;
            std::vector<int> owner = owners(grid, changed.lines);
            if (moveEnd(grid, changed.lines, owner, rng) && keep(changed)) ++moved;
        }
        if (runs == before) break;  // nothing left to try
    }
    return sol;
}

}  // namespace g3gen

/*
 * Counts a board's solutions by turning it into clauses over cell colours and grid edges and
 * asking CaDiCaL for one model after another. The clauses fix each cell's colour and its number of
 * edges, but still let closed loops through beside the lines. Each model is therefore walked from
 * the end points: one with loops only adds clauses against them, while one without is counted and
 * then blocked. The solver keeps all added clauses between rounds, so the search narrows until the
 * limit is reached or no model is left.
 */
#include "OneHotProof.h"

#include <cadical.hpp>

#include <algorithm>
#include <utility>

namespace g3gen::test {

namespace {

// Holds the lower cell in a, because edges are only made to the right and downwards; the lookup by
// min and max below relies on that.
struct Pair {
    int a, b;
};

}  // namespace

int countByOneHotSat(const Board& board, int limit, std::vector<std::vector<int>>* found) {
    const int n = board.size, cells = n * n, k = board.colours();
    // Edges between horizontal, then vertical neighbours; incident[c] lists c's.
    std::vector<Pair> edges;
    std::vector<std::vector<int>> incident(static_cast<std::size_t>(cells));
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const int cell = r * n + c;
            if (c + 1 < n) edges.push_back({cell, cell + 1});
            if (r + 1 < n) edges.push_back({cell, cell + n});
        }
    for (std::size_t e = 0; e < edges.size(); ++e) {
        incident[static_cast<std::size_t>(edges[e].a)].push_back(static_cast<int>(e));
        incident[static_cast<std::size_t>(edges[e].b)].push_back(static_cast<int>(e));
    }
    std::vector<int> endOf(static_cast<std::size_t>(cells), -1);
    for (int colour = 0; colour < k; ++colour)
        for (int cell : board.ends[static_cast<std::size_t>(colour)]) {
            if (endOf[static_cast<std::size_t>(cell)] >= 0) return 0;  // two end points on one cell
            endOf[static_cast<std::size_t>(cell)] = colour;
        }
    // Variables start at 1, since 0 ends a clause. On 3 x 3 with two colours, 1 to 18 are colours
    // and 19 to 30 the twelve edges.
    auto colourVar = [&](int cell, int colour) { return cell * k + colour + 1; };
    auto edgeVar = [&](int e) { return cells * k + e + 1; };

    CaDiCaL::Solver s;
    s.set("quiet", 1);
    auto clause = [&](std::initializer_list<int> lits) {
        for (int l : lits) s.add(l);
        s.add(0);
    };
    for (int cell = 0; cell < cells; ++cell) {
        const int end = endOf[static_cast<std::size_t>(cell)];
        // Exactly one colour, an end point its own.
        for (int a = 0; a < k; ++a) s.add(colourVar(cell, a));
        s.add(0);
        for (int a = 0; a < k; ++a)
            for (int b = a + 1; b < k; ++b) clause({-colourVar(cell, a), -colourVar(cell, b)});
        if (end >= 0) clause({colourVar(cell, end)});
        // Every assignment of the cell's edges with the wrong number on is ruled out.
        const auto& mine = incident[static_cast<std::size_t>(cell)];
        // A line enters and leaves an inner cell but only leaves an end point. For a corner with
        // two edges that rules out bits 0, 1 and 2, or 0 and 3 if it is an end point.
        const int want = end >= 0 ? 1 : 2, m = static_cast<int>(mine.size());
        for (int bits = 0; bits < 1 << m; ++bits) {
            if (__builtin_popcount(static_cast<unsigned>(bits)) == want) continue;
            // The clause is the assignment negated: bits 1 of two edges gives "first off or second
            // on", false for just that assignment.
            for (int i = 0; i < m; ++i) s.add(bits >> i & 1 ? -edgeVar(mine[static_cast<std::size_t>(i)]) : edgeVar(mine[static_cast<std::size_t>(i)]));
            s.add(0);
        }
    }
    // An edge joins two cells of one colour.
    for (std::size_t e = 0; e < edges.size(); ++e)
        for (int a = 0; a < k; ++a) {
            const int on = edgeVar(static_cast<int>(e));
            clause({-on, -colourVar(edges[e].a, a), colourVar(edges[e].b, a)});
            clause({-on, colourVar(edges[e].a, a), -colourVar(edges[e].b, a)});
        }

    // No loop round a 2 x 2 block: open boards are full of them.
    for (int r = 0; r + 1 < n; ++r)
        for (int c = 0; c + 1 < n; ++c) {
            const int cell = r * n + c;
            auto between = [&](int a, int b) {
                for (int e : incident[static_cast<std::size_t>(a)])
                    if (edges[static_cast<std::size_t>(e)].a == std::min(a, b) && edges[static_cast<std::size_t>(e)].b == std::max(a, b)) return e;
                return -1;
            };
            // All four edges exist because the loops stop one short of the border, so the -1 of
            // the lookup does not get here.
            clause({-edgeVar(between(cell, cell + 1)), -edgeVar(between(cell + 1, cell + n + 1)),
                    -edgeVar(between(cell + n, cell + n + 1)), -edgeVar(between(cell, cell + n))});
        }

    int solutions = 0;
    // CaDiCaL returns 10 for satisfiable; any other result ends the count.
    while (solutions < limit && s.solve() == 10) {
        std::vector<char> on(edges.size());
        // Copied out because the model can no longer be read once the loop clauses below are
        // added.
        for (std::size_t e = 0; e < edges.size(); ++e) on[e] = s.val(edgeVar(static_cast<int>(e))) > 0;
        // Walk every line from its first end point; cells left over lie on loops.
        std::vector<char> seen(static_cast<std::size_t>(cells), 0);
        for (const auto& ends : board.ends) {
            int prev = -1, cell = ends[0];
            while (cell >= 0) {
                seen[static_cast<std::size_t>(cell)] = 1;
                int next = -1;
                for (int e : incident[static_cast<std::size_t>(cell)]) {
                    const int other = edges[static_cast<std::size_t>(e)].a == cell ? edges[static_cast<std::size_t>(e)].b
                                                                                  : edges[static_cast<std::size_t>(e)].a;
                    // At the far end point the only edge that is on leads back to prev, so next
                    // stays -1 and the walk stops.
                    if (on[static_cast<std::size_t>(e)] && other != prev) next = other;
                }
                prev = cell;
                cell = next;
            }
        }
        // Each loop is forbidden as it is: some edge of it must be off.
        bool loop = false;
        // An unseen cell is no end point and has two edges on, so following them must come back to
        // the start.
        for (int start = 0; start < cells; ++start) {
            if (seen[static_cast<std::size_t>(start)]) continue;
            loop = true;
            int prev = -1, cell = start;
            while (!seen[static_cast<std::size_t>(cell)]) {
                seen[static_cast<std::size_t>(cell)] = 1;
                for (int e : incident[static_cast<std::size_t>(cell)]) {
                    const Pair p = edges[static_cast<std::size_t>(e)];
                    const int other = p.a == cell ? p.b : p.a;
                    if (!on[static_cast<std::size_t>(e)] || other == prev) continue;
                    // The step back onto the start is added too before the walk ends, so the
                    // clause names every edge of the loop.
                    s.add(-edgeVar(e));
                    prev = cell;
                    cell = other;
                    break;
                }
            }
            s.add(0);
        }
        if (loop) continue;
        ++solutions;
        if (found) {
            std::vector<int> colours(static_cast<std::size_t>(cells));
            for (int cell = 0; cell < cells; ++cell)
                for (int a = 0; a < k; ++a)
                    if (s.val(colourVar(cell, a)) > 0) colours[static_cast<std::size_t>(cell)] = a + 1;
            found->push_back(std::move(colours));
        }
        // Naming only the edges that are on is enough: every solution has cells minus colours of
        // them, 7 on 3 x 3 with two colours, so none contains another. Two routes over the same
        // cells count as two.
        for (std::size_t e = 0; e < edges.size(); ++e)
            if (on[e]) s.add(-edgeVar(static_cast<int>(e)));
        s.add(0);
    }
    return solutions;
}

}  // namespace g3gen::test

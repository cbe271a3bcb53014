/*
 * Counts the ways to fill a board, up to a limit, by solving one growing set of clauses. The
 * constructor checks the ranges that count() relies on when it indexes cells and colours. count()
 * writes the rules once and then keeps a single solver alive: each model either yields loop cuts
 * or is stored and blocked, and the added clauses steer the next run. Results and the run counter
 * are members that each count() resets.
 */
#include "SatSolver.h"

#include <cadical.hpp>

#include <array>

#include <numeric>
#include <stdexcept>

namespace g3gen {

namespace {

struct Encoding {
    int cells = 0, colours = 0;
    std::vector<std::array<int, 2>> edges;   // cell pairs; edge i is variable i + 1
    std::vector<std::vector<int>> incident;  // edges of each cell
    std::vector<int> endColour;              // colour (0-based) of an end point, -1 elsewhere

    int edgeVar(int e) const { return e + 1; }
    // Colour variables follow the edge variables, so this is valid only once edges is complete.
    // With 4 edges and 3 colours, cell 1 and colour 0 give 4 + 3 + 0 + 1 = 8. Numbering starts at
    // 1 because 0 ends a clause.
    int colourVar(int cell, int k) const { return static_cast<int>(edges.size()) + cell * colours + k + 1; }
};

// Every choice of `size` items of `items`, passed to f as a vector.
template <class F>
void subsets(const std::vector<int>& items, int size, F f) {
    // One vector is reused for every choice, so f must use it at once and not keep a reference. A
    // size above the number of items gives no calls.
    std::vector<int> pick;
    auto rec = [&](auto& self, std::size_t from) -> void {
        if (static_cast<int>(pick.size()) == size) {
            f(pick);
            return;
        }
        for (std::size_t i = from; i < items.size(); ++i) {
            pick.push_back(items[i]);
            self(self, i + 1);
            pick.pop_back();
        }
    };
    rec(rec, 0);
}

void clause(CaDiCaL::Solver& s, std::initializer_list<int> lits) {
    for (int l : lits) s.add(l);
    s.add(0);
}

// Exactly `want` of the edge variables of `items` are true.
void degree(CaDiCaL::Solver& s, const Encoding& enc, const std::vector<int>& items, int want) {
    const int n = static_cast<int>(items.size());
    if (n < want) {
        s.add(0);  // the empty clause: no model
        return;
    }
    // Of any want + 1 edges one must be off. An inner cell with 4 edges and want 2 gets four
    // clauses of three here and four below. A corner with 2 edges gets none here and two
    // single-edge clauses below, which force both on.
    subsets(items, want + 1, [&](const std::vector<int>& pick) {  // at most want
        for (int e : pick) s.add(-enc.edgeVar(e));
        s.add(0);
    });
    subsets(items, n - want + 1, [&](const std::vector<int>& pick) {  // at least want
        for (int e : pick) s.add(enc.edgeVar(e));
        s.add(0);
    });
}

}  // namespace

SatSolver::SatSolver(const Board& board) : board_(board) {
    if (board.size < 2 || board.size > kMaxSize) throw std::invalid_argument("board size out of range");
    if (board.colours() < 1 || board.colours() > kMaxColours) throw std::invalid_argument("colour count out of range");
    for (const auto& e : board.ends)
        for (int cell : e)
            if (cell < 0 || cell >= board.size * board.size) throw std::invalid_argument("end point outside the board");
}

int SatSolver::count(int limit) {
    // A result equal to limit means at least that many solutions, so the default of 2 is enough to
    // tell a unique board from others.
    nodes_ = 0;
    found_.clear();
    const Grid grid(board_.size);
    Encoding enc;
    enc.cells = grid.cells();
    enc.colours = board_.colours();
    enc.incident.resize(static_cast<std::size_t>(enc.cells));
    enc.endColour.assign(static_cast<std::size_t>(enc.cells), -1);
    for (int k = 0; k < enc.colours; ++k)
        for (int cell : board_.ends[static_cast<std::size_t>(k)]) {
            // Also catches a colour whose two end points coincide. No solver has run yet, so
            // nodes() stays 0.
            if (enc.endColour[static_cast<std::size_t>(cell)] >= 0) return 0;  // two end points on one cell
            enc.endColour[static_cast<std::size_t>(cell)] = k;
        }
    for (int c = 0; c < enc.cells; ++c)
        for (int d : {1, 2}) {
            const int n = grid.neighbour(c, d);
            if (n < 0) continue;
            const int e = static_cast<int>(enc.edges.size());
            enc.edges.push_back({c, n});
            enc.incident[static_cast<std::size_t>(c)].push_back(e);
            enc.incident[static_cast<std::size_t>(n)].push_back(e);
        }

    CaDiCaL::Solver s;
    s.set("quiet", 1);
    // CaDiCaL may eliminate variables while solving. The edge variables return in clauses added
    // between runs, so they must be frozen; the colour variables are only read after this setup.
    for (std::size_t e = 0; e < enc.edges.size(); ++e) s.freeze(enc.edgeVar(static_cast<int>(e)));
    for (int c = 0; c < enc.cells; ++c) {
        const int end = enc.endColour[static_cast<std::size_t>(c)];
        degree(s, enc, enc.incident[static_cast<std::size_t>(c)], end >= 0 ? 1 : 2);
        if (end >= 0) {
            // Single-literal clauses fix an end point's colour: its own is true and every other is
            // false.
            for (int k = 0; k < enc.colours; ++k) clause(s, {k == end ? enc.colourVar(c, k) : -enc.colourVar(c, k)});
            continue;
        }
        // At least one colour, then no two together, so exactly one.
        for (int k = 0; k < enc.colours; ++k) s.add(enc.colourVar(c, k));
        s.add(0);
        for (int k = 0; k < enc.colours; ++k)
            for (int j = k + 1; j < enc.colours; ++j) clause(s, {-enc.colourVar(c, k), -enc.colourVar(c, j)});
    }
    for (std::size_t e = 0; e < enc.edges.size(); ++e) {
        const auto [u, v] = enc.edges[e];
        const int x = enc.edgeVar(static_cast<int>(e));
        for (int k = 0; k < enc.colours; ++k) {
            // If the edge is on, colour k at u implies k at v; the second clause gives the
            // reverse. If it is off, both clauses hold by themselves.
            clause(s, {-x, -enc.colourVar(u, k), enc.colourVar(v, k)});
            clause(s, {-x, enc.colourVar(u, k), -enc.colourVar(v, k)});
        }
    }

    std::vector<int> parent(static_cast<std::size_t>(enc.cells));
    auto find = [&](int c) {
        while (parent[static_cast<std::size_t>(c)] != c) c = parent[static_cast<std::size_t>(c)] = parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(c)])];
        return c;
    };
    while (static_cast<int>(found_.size()) < limit) {
        ++nodes_;
        // CaDiCaL returns 10 for satisfiable; any other result ends the search with what has been
        // found.
        if (s.solve() != 10) break;
        // The edges are noted now because the model can no longer be read once a clause is added.
        std::vector<int> on;
        std::iota(parent.begin(), parent.end(), 0);
        for (std::size_t e = 0; e < enc.edges.size(); ++e)
            if (s.val(enc.edgeVar(static_cast<int>(e))) > 0) {
                on.push_back(static_cast<int>(e));
                parent[static_cast<std::size_t>(find(enc.edges[e][0]))] = find(enc.edges[e][1]);
            }
        // A part without end points is a loop: some edge must leave its cells.
        std::vector<char> anchored(static_cast<std::size_t>(enc.cells), 0);
        for (int c = 0; c < enc.cells; ++c)
            if (enc.endColour[static_cast<std::size_t>(c)] >= 0) anchored[static_cast<std::size_t>(find(c))] = 1;
        bool loops = false;
        for (int root = 0; root < enc.cells; ++root) {
            if (find(root) != root || anchored[static_cast<std::size_t>(root)]) continue;
            loops = true;
            // The clause holds the edges with exactly one cell in the loop, all off in this model.
            // A loop round cells 0, 1, 5, 6 on size 5 gives 1-2, 5-10, 6-7 and 6-11. No solution
            // is lost, since cells without an end point must be linked to others.
            for (std::size_t e = 0; e < enc.edges.size(); ++e)
                if ((find(enc.edges[e][0]) == root) != (find(enc.edges[e][1]) == root)) s.add(enc.edgeVar(static_cast<int>(e)));
            s.add(0);
        }
        if (loops) continue;
        std::vector<int> colours(static_cast<std::size_t>(enc.cells));
        for (int c = 0; c < enc.cells; ++c)
            for (int k = 0; k < enc.colours; ++k)
                if (s.val(enc.colourVar(c, k)) > 0) colours[static_cast<std::size_t>(c)] = k + 1;
        found_.push_back(std::move(colours));
        // Every solution has as many edges as cells minus colours, so a different one cannot
        // contain all of these. Blocking the edges that are on therefore removes this solution
        // alone.
        for (int e : on) s.add(-enc.edgeVar(e));
        s.add(0);
    }
    return static_cast<int>(found_.size());
}

}  // namespace g3gen

#include "Solver.h"

#include <cadical.hpp>

#include <array>
#include <numeric>
#include <stdexcept>

namespace g3gen {

namespace {

// Whether two colours with both end points on the edge of the board
// alternate along it (A ... B ... A ... B): their lines would have to cross.
bool bordersCross(const Board& board) {
    const int n = board.size;
    std::vector<int> along(static_cast<std::size_t>(n * n), -1);  // position on the edge, clockwise
    int pos = 0;
    for (int c = 0; c < n; ++c) along[static_cast<std::size_t>(c)] = pos++;
    for (int r = 1; r < n; ++r) along[static_cast<std::size_t>(r * n + n - 1)] = pos++;
    for (int c = n - 2; c >= 0; --c) along[static_cast<std::size_t>((n - 1) * n + c)] = pos++;
    for (int r = n - 2; r > 0; --r) along[static_cast<std::size_t>(r * n)] = pos++;
    std::vector<int> colourAt(static_cast<std::size_t>(pos), -1);
    for (int k = 0; k < board.colours(); ++k) {
        const auto& ends = board.ends[static_cast<std::size_t>(k)];
        const int a = along[static_cast<std::size_t>(ends[0])], b = along[static_cast<std::size_t>(ends[1])];
        if (a >= 0 && b >= 0) colourAt[static_cast<std::size_t>(a)] = colourAt[static_cast<std::size_t>(b)] = k;
    }
    // Nested pairs close in the reverse order they open.
    std::vector<int> open;
    for (int k : colourAt) {
        if (k < 0) continue;
        if (!open.empty() && open.back() == k) open.pop_back();
        else open.push_back(k);
    }
    return !open.empty();
}

// The variables of one board: edge e is variable e + 1, then the colour of
// each cell as a binary number of `bits` variables (colour k, 0-based, is
// the number k). Binary colours make a smaller problem than one variable
// per colour and cell, which CaDiCaL decides faster on hard boards.
class Encoding {
public:
    explicit Encoding(const Board& board);

    bool possible() const { return possible_; }
    int cells() const { return cells_; }
    int edges() const { return static_cast<int>(edges_.size()); }
    const std::array<int, 2>& edge(int e) const { return edges_[static_cast<std::size_t>(e)]; }
    bool isEnd(int cell) const { return endColour_[static_cast<std::size_t>(cell)] >= 0; }

    static int edgeVar(int e) { return e + 1; }
    int bitVar(int cell, int i) const { return edges() + cell * bits_ + i + 1; }
    int bits() const { return bits_; }

    // Adds the clauses of the rules to s.
    void write(CaDiCaL::Solver& s) const;

private:
    void degree(CaDiCaL::Solver& s, const std::vector<int>& edges, int want) const;

    int size_, cells_, colours_, bits_ = 0;
    bool possible_ = true;
    std::vector<std::array<int, 2>> edges_;   // the two cells of each edge
    std::vector<std::array<int, 2>> out_;     // each cell's edge to the right and down, or -1
    std::vector<std::vector<int>> incident_;  // the edges of each cell
    std::vector<int> endColour_;              // colour (0-based) of an end point, -1 elsewhere
};

Encoding::Encoding(const Board& board)
    : size_(board.size), cells_(board.size * board.size), colours_(board.colours()),
      out_(static_cast<std::size_t>(cells_), {-1, -1}), incident_(static_cast<std::size_t>(cells_)),
      endColour_(static_cast<std::size_t>(cells_), -1) {
    while ((1 << bits_) < colours_) ++bits_;
    const Grid grid(board.size);
    auto shade = [&](int cell) { return (cell / size_ + cell % size_) % 2 ? -1 : 1; };
    // Chessboard parity: a line between end points of one shade covers one
    // more cell of that shade than of the other, a line between unlike
    // shades as many of each. SAT solvers cannot count, so a board whose
    // shades do not add up would cost them an exponential proof.
    int surplus = 0;
    for (int c = 0; c < cells_; ++c) surplus += shade(c);
    for (int k = 0; k < colours_; ++k) {
        const auto& ends = board.ends[static_cast<std::size_t>(k)];
        if (shade(ends[0]) == shade(ends[1])) surplus -= shade(ends[0]);
        for (int cell : ends) {
            possible_ &= endColour_[static_cast<std::size_t>(cell)] < 0;  // two end points on one cell: no solution
            endColour_[static_cast<std::size_t>(cell)] = k;
        }
    }
    possible_ &= surplus == 0 && !bordersCross(board);
    for (int c = 0; c < cells_; ++c)
        for (int d : {1, 2}) {  // right and down: each pair once
            const int n = grid.neighbour(c, d);
            if (n < 0) continue;
            out_[static_cast<std::size_t>(c)][d == 1 ? 0 : 1] = edges();
            incident_[static_cast<std::size_t>(c)].push_back(edges());
            incident_[static_cast<std::size_t>(n)].push_back(edges());
            edges_.push_back({c, n});
        }
}

// Calls f with every choice of `size` of the items.
template <class F>
void choose(const std::vector<int>& items, int size, std::vector<int>& pick, std::size_t from, F&& f) {
    if (static_cast<int>(pick.size()) == size) {
        f(pick);
        return;
    }
    for (std::size_t i = from; i < items.size(); ++i) {
        pick.push_back(items[i]);
        choose(items, size, pick, i + 1, f);
        pick.pop_back();
    }
}

// Exactly `want` of the edges are on: of any want + 1 one is off, of any
// n - want + 1 one is on.
void Encoding::degree(CaDiCaL::Solver& s, const std::vector<int>& edges, int want) const {
    const int n = static_cast<int>(edges.size());
    std::vector<int> pick;
    choose(edges, want + 1, pick, 0, [&](const std::vector<int>& p) {
        for (int e : p) s.add(-edgeVar(e));
        s.add(0);
    });
    choose(edges, n - want + 1, pick, 0, [&](const std::vector<int>& p) {
        for (int e : p) s.add(edgeVar(e));
        s.add(0);
    });
}

void Encoding::write(CaDiCaL::Solver& s) const {
    // The literal that says bit i of the cell's colour equals bit i of k.
    auto bitOf = [&](int cell, int i, int k) { return k >> i & 1 ? bitVar(cell, i) : -bitVar(cell, i); };
    for (int c = 0; c < cells_; ++c) {
        const int end = endColour_[static_cast<std::size_t>(c)];
        degree(s, incident_[static_cast<std::size_t>(c)], end >= 0 ? 1 : 2);
        if (end >= 0) {
            for (int i = 0; i < bits_; ++i) {
                s.add(bitOf(c, i, end));
                s.add(0);
            }
            continue;
        }
        for (int unused = colours_; unused < 1 << bits_; ++unused) {
            for (int i = 0; i < bits_; ++i) s.add(-bitOf(c, i, unused));
            s.add(0);
        }
    }
    for (int e = 0; e < edges(); ++e) {
        const auto [u, v] = edge(e);
        for (int i = 0; i < bits_; ++i)
            for (int sign : {1, -1}) {
                s.add(-edgeVar(e));
                s.add(sign * bitVar(u, i));
                s.add(-sign * bitVar(v, i));
                s.add(0);
            }
    }
    // No loop round a 2 x 2 block. Later loops are cut when a model shows
    // them, but on open boards models are full of these small ones.
    for (int c = 0; c < cells_; ++c) {
        const auto& here = out_[static_cast<std::size_t>(c)];
        if (here[0] < 0 || here[1] < 0) continue;
        for (int e : {here[0], here[1], out_[static_cast<std::size_t>(c + 1)][1], out_[static_cast<std::size_t>(c + size_)][0]})
            s.add(-edgeVar(e));
        s.add(0);
    }
    // Loops, blocked solutions and loop cuts are all written over edges.
    for (int e = 0; e < edges(); ++e) s.freeze(edgeVar(e));
}

// The parts of the board that the edges switched on link together.
class Parts {
public:
    explicit Parts(int cells) : parent_(static_cast<std::size_t>(cells)) { std::iota(parent_.begin(), parent_.end(), 0); }
    int find(int c) {
        while (parent_[static_cast<std::size_t>(c)] != c)
            c = parent_[static_cast<std::size_t>(c)] = parent_[static_cast<std::size_t>(parent_[static_cast<std::size_t>(c)])];
        return c;
    }
    void link(int a, int b) { parent_[static_cast<std::size_t>(find(a))] = find(b); }

private:
    std::vector<int> parent_;
};

}  // namespace

Solver::Solver(const Board& board) : board_(board) {
    if (board.size < 2 || board.size > kMaxSize) throw std::invalid_argument("board size out of range");
    if (board.colours() < 1 || board.colours() > kMaxColours) throw std::invalid_argument("colour count out of range");
    for (const auto& ends : board.ends)
        for (int cell : ends)
            if (cell < 0 || cell >= board.size * board.size) throw std::invalid_argument("end point outside the board");
}

int Solver::count(int limit) {
    found_.clear();
    const Encoding enc(board_);
    if (!enc.possible()) return 0;
    CaDiCaL::Solver s;
    s.set("quiet", 1);
    enc.write(s);
    while (static_cast<int>(found_.size()) < limit) {
        if (s.solve() != 10) break;
        Parts parts(enc.cells());
        std::vector<int> on;
        for (int e = 0; e < enc.edges(); ++e)
            if (s.val(Encoding::edgeVar(e)) > 0) {
                on.push_back(e);
                parts.link(enc.edge(e)[0], enc.edge(e)[1]);
            }
        // A part without an end point is a loop: from now on some edge must
        // leave its cells.
        std::vector<char> anchored(static_cast<std::size_t>(enc.cells()), 0);
        for (int c = 0; c < enc.cells(); ++c)
            if (enc.isEnd(c)) anchored[static_cast<std::size_t>(parts.find(c))] = 1;
        bool loops = false;
        for (int root = 0; root < enc.cells(); ++root) {
            if (parts.find(root) != root || anchored[static_cast<std::size_t>(root)]) continue;
            loops = true;
            for (int e = 0; e < enc.edges(); ++e)
                if ((parts.find(enc.edge(e)[0]) == root) != (parts.find(enc.edge(e)[1]) == root)) s.add(Encoding::edgeVar(e));
            s.add(0);
        }
        if (loops) continue;
        std::vector<int> colours(static_cast<std::size_t>(enc.cells()), 1);
        for (int c = 0; c < enc.cells(); ++c)
            for (int i = 0; i < enc.bits(); ++i)
                if (s.val(enc.bitVar(c, i)) > 0) colours[static_cast<std::size_t>(c)] += 1 << i;
        found_.push_back(std::move(colours));
        for (int e : on) s.add(-Encoding::edgeVar(e));
        s.add(0);
    }
    return static_cast<int>(found_.size());
}

}  // namespace g3gen

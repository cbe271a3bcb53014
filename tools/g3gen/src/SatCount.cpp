#include "SatCount.h"

#include <cadical.hpp>

#include <numeric>

namespace g3gen {

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// The variables: edge e is variable e + 1, then the colour of each cell as
// a binary number of `bits` variables (colour k, 0-based, is the number k).
// Binary colours make a smaller problem than one variable per colour and
// cell, which CaDiCaL decides faster on hard boards.
class Encoding {
public:
    explicit Encoding(const Graph& g) : g_(g) {
        while ((1 << bits_) < g.colours) ++bits_;
    }

    static int edgeVar(int e) { return e + 1; }
    int bitVar(int cell, int i) const { return static_cast<int>(g_.edges.size()) + cell * bits_ + i + 1; }
    int bits() const { return bits_; }

    void write(CaDiCaL::Solver& s) const;

private:
    void degree(CaDiCaL::Solver& s, const std::vector<int>& edges, int want) const;

    const Graph& g_;
    int bits_ = 0;
};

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
    for (int c = 0; c < g_.cells; ++c) {
        std::vector<int> incident;
        for (int e : g_.edgeAt[at(c)])
            if (e >= 0) incident.push_back(e);
        degree(s, incident, g_.need(c));
        const int end = g_.endColour[at(c)];
        if (end >= 0) {
            for (int i = 0; i < bits_; ++i) {
                s.add(bitOf(c, i, end));
                s.add(0);
            }
            continue;
        }
        for (int unused = g_.colours; unused < 1 << bits_; ++unused) {
            for (int i = 0; i < bits_; ++i) s.add(-bitOf(c, i, unused));
            s.add(0);
        }
    }
    for (int e = 0; e < static_cast<int>(g_.edges.size()); ++e) {
        const auto [u, v] = g_.edges[at(e)];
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
    for (int c = 0; c < g_.cells; ++c) {
        const auto& here = g_.edgeAt[at(c)];
        if (here[1] < 0 || here[2] < 0) continue;
        for (int e : {here[1], here[2], g_.edgeAt[at(c + 1)][2], g_.edgeAt[at(c + g_.size)][1]}) s.add(-edgeVar(e));
        s.add(0);
    }
    // Loops, blocked solutions and loop cuts are all written over edges.
    for (int e = 0; e < static_cast<int>(g_.edges.size()); ++e) s.freeze(edgeVar(e));
}

// The parts of the board that the edges switched on link together.
class Parts {
public:
    explicit Parts(int cells) : parent_(at(cells)) { std::iota(parent_.begin(), parent_.end(), 0); }
    int find(int c) {
        while (parent_[at(c)] != c) c = parent_[at(c)] = parent_[at(parent_[at(c)])];
        return c;
    }
    void link(int a, int b) { parent_[at(find(a))] = find(b); }

private:
    std::vector<int> parent_;
};

void block(CaDiCaL::Solver& s, const std::vector<int>& on) {
    for (int e : on) s.add(-Encoding::edgeVar(e));
    s.add(0);
}

}  // namespace

SatCount::SatCount(const Graph& graph) : g_(graph) {}

int SatCount::count(int limit, const std::vector<std::vector<int>>& known, const Deduction::State* settled) {
    found_.clear();
    foundEdges_.clear();
    if (!g_.possible()) return 0;
    const Encoding enc(g_);
    const int edges = static_cast<int>(g_.edges.size());
    CaDiCaL::Solver s;
    s.set("quiet", 1);
    enc.write(s);
    for (const auto& on : known) block(s, on);
    if (settled)
        for (int e = 0; e < edges; ++e)
            if (settled->edge[at(e)] != Deduction::kOpen) {
                s.add(settled->edge[at(e)] == Deduction::kOn ? Encoding::edgeVar(e) : -Encoding::edgeVar(e));
                s.add(0);
            }
    while (static_cast<int>(found_.size()) < limit) {
        if (s.solve() != 10) break;
        Parts parts(g_.cells);
        std::vector<int> on;
        for (int e = 0; e < edges; ++e)
            if (s.val(Encoding::edgeVar(e)) > 0) {
                on.push_back(e);
                parts.link(g_.edges[at(e)][0], g_.edges[at(e)][1]);
            }
        // A part without an end point is a loop: from now on some edge must
        // leave its cells.
        std::vector<char> anchored(at(g_.cells), 0);
        for (int c = 0; c < g_.cells; ++c)
            if (g_.endColour[at(c)] >= 0) anchored[at(parts.find(c))] = 1;
        bool loops = false;
        for (int root = 0; root < g_.cells; ++root) {
            if (parts.find(root) != root || anchored[at(root)]) continue;
            loops = true;
            for (int e = 0; e < edges; ++e)
                if ((parts.find(g_.edges[at(e)][0]) == root) != (parts.find(g_.edges[at(e)][1]) == root))
                    s.add(Encoding::edgeVar(e));
            s.add(0);
        }
        if (loops) continue;
        std::vector<int> colours(at(g_.cells), 1);
        for (int c = 0; c < g_.cells; ++c)
            for (int i = 0; i < enc.bits(); ++i)
                if (s.val(enc.bitVar(c, i)) > 0) colours[at(c)] += 1 << i;
        found_.push_back(std::move(colours));
        block(s, on);
        foundEdges_.push_back(std::move(on));
    }
    return static_cast<int>(found_.size());
}

}  // namespace g3gen

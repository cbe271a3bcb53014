#include "Solver.h"

#include <algorithm>
#include <stdexcept>

namespace g3gen {

namespace {
constexpr int kJoin = -2;
}

Solver::Solver(const Board& board)
    : size_(board.size), cells_(board.size * board.size), colours_(board.colours()) {
    if (size_ < 2 || size_ > kMaxSize) throw std::invalid_argument("board size out of range");
    if (colours_ < 1 || colours_ > kMaxColours) throw std::invalid_argument("colour count out of range");
    const Grid grid(size_);
    nb_.resize(cells_);
    for (int c = 0; c < cells_; ++c)
        for (int d = 0; d < 4; ++d) nb_[c][d] = grid.neighbour(c, d);
    start_.empty = cells_;
    for (int k = 0; k < colours_; ++k) {
        for (int t = 0; t < 2; ++t) {
            const int cell = board.ends[k][t];
            if (cell < 0 || cell >= cells_) throw std::invalid_argument("end point outside the board");
            auto& slot = start_.colour[cell];
            if (slot) startValid_ = false;  // two end points on one cell: no solution
            slot = static_cast<std::uint8_t>(k + 1);
            start_.tip[k][t] = static_cast<std::int16_t>(cell);
            --start_.empty;
        }
        start_.open |= 1u << k;
    }
}

int Solver::count(int limit) {
    limit_ = limit;
    nodes_ = 0;
    found_.clear();
    if (startValid_) search(start_);
    return static_cast<int>(found_.size());
}

int Solver::moves(const State& s, int k, int t, std::array<int, 4>& out) const {
    const int here = s.tip[k][t];
    const int other = s.tip[k][1 - t];
    int n = 0;
    for (int next : nb_[here]) {
        if (next < 0) continue;
        if (next == other) out[n++] = kJoin;
        else if (!s.colour[next]) out[n++] = next;
    }
    return n;
}

void Solver::play(State& s, int k, int t, int move) {
    if (move == kJoin) {
        s.open &= ~(1u << k);
        return;
    }
    s.colour[move] = static_cast<std::uint8_t>(k + 1);
    s.tip[k][t] = static_cast<std::int16_t>(move);
    --s.empty;
}

void Solver::search(State s) {
    for (;;) {
        if (static_cast<int>(found_.size()) >= limit_) return;
        ++nodes_;
        if (!s.open) {
            if (s.empty == 0) found_.emplace_back(s.colour.begin(), s.colour.begin() + cells_);
            return;
        }
        Branch b;
        if (!examine(s, b)) return;
        if (b.n == 1) {
            play(s, b.k, b.t, b.moves[0]);
            continue;
        }
        for (int i = 0; i < b.n; ++i) {
            State child = s;
            play(child, b.k, b.t, b.moves[i]);
            search(child);
        }
        return;
    }
}

bool Solver::examine(const State& s, Branch& b) const {
    // The open colour (k + 1) and which end sits on each cell (0: none).
    std::array<std::uint8_t, kMaxCells> tipOf{}, endOf{};
    for (int k = 0; k < colours_; ++k) {
        if (!(s.open >> k & 1u)) continue;
        for (int t = 0; t < 2; ++t) {
            tipOf[s.tip[k][t]] = static_cast<std::uint8_t>(k + 1);
            endOf[s.tip[k][t]] = static_cast<std::uint8_t>(t);
        }
    }
    // Every end needs somewhere to go; the end with the fewest ways is the
    // one to branch on.
    for (int k = 0; k < colours_; ++k) {
        if (!(s.open >> k & 1u)) continue;
        for (int t = 0; t < 2; ++t) {
            std::array<int, 4> m{};
            const int n = moves(s, k, t, m);
            if (n == 0) return false;
            if (n < b.n) b = {k, t, n, m};
        }
    }
    // One pass over the empty areas. An empty cell must lie inside some
    // line: two neighbours that can carry one line through it. When only one
    // empty neighbour and one end are left, that end has to step into it.
    std::array<std::int16_t, kMaxCells> area;
    area.fill(-1);
    std::array<std::int16_t, kMaxCells> queue;
    int areas = 0;
    for (int c0 = 0; c0 < cells_; ++c0) {
        if (s.colour[c0] || area[c0] >= 0) continue;
        int head = 0, tail = 0;
        queue[tail++] = static_cast<std::int16_t>(c0);
        area[c0] = static_cast<std::int16_t>(areas);
        while (head < tail) {
            const int c = queue[head++];
            int free = 0, ends = 0, lastEnd = -1;
            std::uint32_t seen = 0, twice = 0;
            for (int n : nb_[c]) {
                if (n < 0) continue;
                if (!s.colour[n]) {
                    ++free;
                    if (area[n] < 0) {
                        area[n] = static_cast<std::int16_t>(areas);
                        queue[tail++] = static_cast<std::int16_t>(n);
                    }
                } else if (const int k = tipOf[n]) {
                    const std::uint32_t bit = 1u << (k - 1);
                    twice |= seen & bit;
                    seen |= bit;
                    ++ends;
                    lastEnd = n;
                }
            }
            if (free >= 2) continue;
            if (free == 1 && ends == 0) return false;
            if (free == 0 && !twice) return false;
            if (b.n > 1 && ((free == 1 && ends == 1) || (free == 0 && ends == 2))) {
                b.k = tipOf[lastEnd] - 1;
                b.t = endOf[lastEnd];
                b.n = 1;
                b.moves[0] = c;
            }
        }
        ++areas;
    }
    std::array<bool, kMaxCells> filled;
    std::fill(filled.begin(), filled.begin() + areas, false);
    for (int k = 0; k < colours_; ++k) {
        if (!(s.open >> k & 1u)) continue;
        const int a = s.tip[k][0], z = s.tip[k][1];
        bool reach = false;
        for (int na : nb_[a]) {
            if (na < 0) continue;
            if (na == z) reach = true;
            const int ra = area[na];
            if (ra < 0) continue;
            for (int nz : nb_[z])
                if (nz >= 0 && area[nz] == ra) {
                    reach = true;
                    filled[ra] = true;
                }
        }
        if (!reach) return false;
    }
    for (int r = 0; r < areas; ++r)
        if (!filled[r]) return false;
    return true;
}

}  // namespace g3gen

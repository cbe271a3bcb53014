#include "Solver.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace g3gen {

namespace {
constexpr int kJoin = -2;
using Mask = std::uint32_t;  // one bit per colour
}  // namespace

Solver::Solver(const Board& board)
    : size_(board.size), cells_(board.size * board.size), colours_(board.colours()) {
    if (size_ < 2 || size_ > kMaxSize) throw std::invalid_argument("board size out of range");
    if (colours_ < 1 || colours_ > kMaxColours) throw std::invalid_argument("colour count out of range");
    const Grid grid(size_);
    nb_.resize(static_cast<std::size_t>(cells_));
    shade_.resize(static_cast<std::size_t>(cells_));
    for (int c = 0; c < cells_; ++c) {
        for (int d = 0; d < 4; ++d) nb_[static_cast<std::size_t>(c)][static_cast<std::size_t>(d)] = grid.neighbour(c, d);
        shade_[static_cast<std::size_t>(c)] = (c / size_ + c % size_) % 2 ? -1 : 1;
    }
    start_.empty = cells_;
    for (int k = 0; k < colours_; ++k) {
        for (int t = 0; t < 2; ++t) {
            const int cell = board.ends[static_cast<std::size_t>(k)][static_cast<std::size_t>(t)];
            if (cell < 0 || cell >= cells_) throw std::invalid_argument("end point outside the board");
            auto& slot = start_.colour[static_cast<std::size_t>(cell)];
            if (slot) startValid_ = false;  // two end points on one cell: no solution
            slot = static_cast<std::uint8_t>(k + 1);
            start_.tip[static_cast<std::size_t>(k)][static_cast<std::size_t>(t)] = static_cast<std::int16_t>(cell);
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
    const int here = s.tip[static_cast<std::size_t>(k)][static_cast<std::size_t>(t)];
    const int other = s.tip[static_cast<std::size_t>(k)][static_cast<std::size_t>(1 - t)];
    int n = 0;
    for (int next : nb_[static_cast<std::size_t>(here)]) {
        if (next < 0) continue;
        if (next == other) out[static_cast<std::size_t>(n++)] = kJoin;
        else if (!s.colour[static_cast<std::size_t>(next)]) out[static_cast<std::size_t>(n++)] = next;
    }
    return n;
}

void Solver::play(State& s, int k, int t, int move) {
    if (move == kJoin) {
        s.open &= ~(1u << k);
        return;
    }
    s.colour[static_cast<std::size_t>(move)] = static_cast<std::uint8_t>(k + 1);
    s.tip[static_cast<std::size_t>(k)][static_cast<std::size_t>(t)] = static_cast<std::int16_t>(move);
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
            play(child, b.k, b.t, b.moves[static_cast<std::size_t>(i)]);
            search(child);
        }
        return;
    }
}

bool Solver::examine(const State& s, Branch& b) {
    // The open colour (k + 1) and which end sits on each cell.
    std::array<std::uint8_t, kMaxCells> tipOf{}, endOf{};
    for (int k = 0; k < colours_; ++k) {
        if (!(s.open >> k & 1u)) continue;
        for (int t = 0; t < 2; ++t) {
            const auto cell = static_cast<std::size_t>(s.tip[static_cast<std::size_t>(k)][static_cast<std::size_t>(t)]);
            tipOf[cell] = static_cast<std::uint8_t>(k + 1);
            endOf[cell] = static_cast<std::uint8_t>(t);
        }
    }
    // Every end needs somewhere to go; the end with the fewest ways is the
    // one to branch on, and an end with one way moves at once.
    for (int k = 0; k < colours_; ++k) {
        if (!(s.open >> k & 1u)) continue;
        for (int t = 0; t < 2; ++t) {
            std::array<int, 4> m{};
            const int n = moves(s, k, t, m);
            if (n == 0) return false;
            if (n < b.n) b = {k, t, n, m};
        }
    }
    if (b.n == 1) return true;

    // One pass over the empty areas. An empty cell must lie inside some
    // line: two neighbours that can carry one line through it. When only one
    // empty neighbour and one end are left, that end has to step into it.
    // Each area notes which ends touch it (per cell too, for the bottleneck
    // test) and its shade surplus.
    std::array<std::int16_t, kMaxCells> area;
    std::fill(area.begin(), area.begin() + cells_, static_cast<std::int16_t>(-1));
    std::array<std::int16_t, kMaxCells> queue;
    std::array<std::array<Mask, 2>, kMaxCells> cellTouch;
    std::array<std::array<Mask, 2>, kMaxCells> touch;  // per area
    std::array<int, kMaxCells> surplus, areaStart;
    int areas = 0;
    for (int c0 = 0; c0 < cells_; ++c0) {
        if (s.colour[static_cast<std::size_t>(c0)] || area[static_cast<std::size_t>(c0)] >= 0) continue;
        int head = 0, tail = 0;
        queue[static_cast<std::size_t>(tail++)] = static_cast<std::int16_t>(c0);
        area[static_cast<std::size_t>(c0)] = static_cast<std::int16_t>(areas);
        Mask t0 = 0, t1 = 0;
        int sum = 0;
        while (head < tail) {
            const int c = queue[static_cast<std::size_t>(head++)];
            sum += shade_[static_cast<std::size_t>(c)];
            int free = 0, ends = 0, lastEnd = -1;
            Mask seen = 0, twice = 0;
            std::array<Mask, 2> ct{0, 0};
            for (int n : nb_[static_cast<std::size_t>(c)]) {
                if (n < 0) continue;
                if (!s.colour[static_cast<std::size_t>(n)]) {
                    ++free;
                    if (area[static_cast<std::size_t>(n)] < 0) {
                        area[static_cast<std::size_t>(n)] = static_cast<std::int16_t>(areas);
                        queue[static_cast<std::size_t>(tail++)] = static_cast<std::int16_t>(n);
                    }
                } else if (const int k = tipOf[static_cast<std::size_t>(n)]) {
                    const Mask bit = 1u << (k - 1);
                    twice |= seen & bit;
                    seen |= bit;
                    ct[endOf[static_cast<std::size_t>(n)]] |= bit;
                    ++ends;
                    lastEnd = n;
                }
            }
            cellTouch[static_cast<std::size_t>(c)] = ct;
            t0 |= ct[0];
            t1 |= ct[1];
            if (free >= 2) continue;
            if (free == 1 && ends == 0) return false;
            if (free == 0 && !twice) return false;
            if ((free == 1 && ends == 1) || (free == 0 && ends == 2)) {
                b.k = tipOf[static_cast<std::size_t>(lastEnd)] - 1;
                b.t = endOf[static_cast<std::size_t>(lastEnd)];
                b.n = 1;
                b.moves[0] = c;
                return true;
            }
        }
        touch[static_cast<std::size_t>(areas)] = {t0, t1};
        surplus[static_cast<std::size_t>(areas)] = sum;
        areaStart[static_cast<std::size_t>(areas)] = c0;
        ++areas;
    }

    // Which areas each colour can fill (both of its ends on the border),
    // and the colours pinned to one area: a colour that has no other area
    // and cannot join directly, or the only colour of an area.
    std::array<Mask, kMaxCells> fillers;
    for (int r = 0; r < areas; ++r) {
        fillers[static_cast<std::size_t>(r)] = touch[static_cast<std::size_t>(r)][0] & touch[static_cast<std::size_t>(r)][1];
        if (!fillers[static_cast<std::size_t>(r)]) return false;
    }
    std::array<int, kMaxColours> pinned;
    pinned.fill(-1);
    std::array<int, kMaxColours> gain{};  // cells of surplus the colour's line adds
    int totalGain = 0;
    for (int k = 0; k < colours_; ++k) {
        if (!(s.open >> k & 1u)) continue;
        const int a = s.tip[static_cast<std::size_t>(k)][0], z = s.tip[static_cast<std::size_t>(k)][1];
        const int sa = shade_[static_cast<std::size_t>(a)];
        gain[static_cast<std::size_t>(k)] = sa == shade_[static_cast<std::size_t>(z)] ? -sa : 0;
        totalGain += gain[static_cast<std::size_t>(k)];
        bool join = false;
        for (int n : nb_[static_cast<std::size_t>(a)]) join |= n == z;
        int options = 0, only = -1;
        for (int r = 0; r < areas; ++r)
            if (fillers[static_cast<std::size_t>(r)] >> k & 1u) ++options, only = r;
        if (!options && !join) return false;
        if (options == 1 && !join) pinned[static_cast<std::size_t>(k)] = only;
    }
    int totalSurplus = 0;
    for (int r = 0; r < areas; ++r) {
        totalSurplus += surplus[static_cast<std::size_t>(r)];
        const Mask f = fillers[static_cast<std::size_t>(r)];
        if (std::popcount(f) != 1) continue;
        int& p = pinned[static_cast<std::size_t>(std::countr_zero(f))];
        if (p >= 0 && p != r) return false;  // one colour, two areas to fill
        p = r;
    }
    if (totalSurplus != totalGain) return false;
    for (int r = 0; r < areas; ++r) {
        int lo = 0, hi = 0;
        for (Mask f = fillers[static_cast<std::size_t>(r)]; f; f &= f - 1) {
            const int k = std::countr_zero(f);
            const int g = gain[static_cast<std::size_t>(k)];
            const int p = pinned[static_cast<std::size_t>(k)];
            if (p == r) lo += g, hi += g;
            else if (p < 0) (g < 0 ? lo : hi) += g;
        }
        if (surplus[static_cast<std::size_t>(r)] < lo || surplus[static_cast<std::size_t>(r)] > hi) return false;
    }

    // Bottlenecks, by a depth-first walk of each area: a part cut off by
    // removing cell x that no colour can fill from its own border needs the
    // one line through x, which can serve at most two such parts; a part with
    // no end on its border cannot be filled at all.
    std::array<std::int16_t, kMaxCells> order, low, parentOf;
    std::array<std::uint8_t, kMaxCells> nextDir, needs;
    std::array<std::array<Mask, 2>, kMaxCells> sub;
    std::fill(order.begin(), order.begin() + cells_, static_cast<std::int16_t>(-1));
    for (int r = 0; r < areas; ++r) {
        const int root = areaStart[static_cast<std::size_t>(r)];
        int counter = 0, depth = 0;
        std::array<std::int16_t, kMaxCells>& stack = queue;
        stack[0] = static_cast<std::int16_t>(root);
        order[static_cast<std::size_t>(root)] = low[static_cast<std::size_t>(root)] = static_cast<std::int16_t>(counter++);
        parentOf[static_cast<std::size_t>(root)] = -1;
        nextDir[static_cast<std::size_t>(root)] = 0;
        needs[static_cast<std::size_t>(root)] = 0;
        sub[static_cast<std::size_t>(root)] = cellTouch[static_cast<std::size_t>(root)];
        while (depth >= 0) {
            const int c = stack[static_cast<std::size_t>(depth)];
            auto& dir = nextDir[static_cast<std::size_t>(c)];
            if (dir < 4) {
                const int n = nb_[static_cast<std::size_t>(c)][dir++];
                if (n < 0 || s.colour[static_cast<std::size_t>(n)]) continue;
                if (order[static_cast<std::size_t>(n)] < 0) {
                    order[static_cast<std::size_t>(n)] = low[static_cast<std::size_t>(n)] = static_cast<std::int16_t>(counter++);
                    parentOf[static_cast<std::size_t>(n)] = static_cast<std::int16_t>(c);
                    nextDir[static_cast<std::size_t>(n)] = 0;
                    needs[static_cast<std::size_t>(n)] = 0;
                    sub[static_cast<std::size_t>(n)] = cellTouch[static_cast<std::size_t>(n)];
                    stack[static_cast<std::size_t>(++depth)] = static_cast<std::int16_t>(n);
                } else if (n != parentOf[static_cast<std::size_t>(c)]) {
                    low[static_cast<std::size_t>(c)] = std::min(low[static_cast<std::size_t>(c)], order[static_cast<std::size_t>(n)]);
                }
                continue;
            }
            --depth;
            const int p = parentOf[static_cast<std::size_t>(c)];
            if (p < 0) break;
            low[static_cast<std::size_t>(p)] = std::min(low[static_cast<std::size_t>(p)], low[static_cast<std::size_t>(c)]);
            sub[static_cast<std::size_t>(p)][0] |= sub[static_cast<std::size_t>(c)][0];
            sub[static_cast<std::size_t>(p)][1] |= sub[static_cast<std::size_t>(c)][1];
            if (low[static_cast<std::size_t>(c)] < order[static_cast<std::size_t>(p)]) continue;
            // c's subtree is cut off from the rest of the area by p.
            const auto& part = sub[static_cast<std::size_t>(c)];
            if (!(part[0] | part[1])) return false;
            if (!(part[0] & part[1]) && ++needs[static_cast<std::size_t>(p)] > 2) return false;
        }
    }
    return true;
}

}  // namespace g3gen

/*
 * Finds the places where a layout can be redrawn locally, by sliding a square window over it and
 * solving each position again with the rest of the drawing held. update() stores one flag per
 * window position and their total, and pickCell() draws from those flags, so it needs an update()
 * first. changedCells() supplies the mask that lets a later update() redo just the windows holding
 * changed cells.
 */
#include "LocalUniqueness.h"

#include <algorithm>
#include <set>

#include "Search.h"

namespace g3gen {

namespace {
// A window's search that needs more branch points than this counts as ambiguous.
constexpr long kWindowBudget = 5000;
std::size_t at(int i) { return static_cast<std::size_t>(i); }
}  // namespace

// A window wider than the board shrinks to it. Size 7 with window 4 gives across_ 4, so 16
// overlapping positions.
LocalUniqueness::LocalUniqueness(int size, int window)
    : size_(size), window_(std::min(window, size)), across_(size_ - window_ + 1), flags_(at(across_ * across_), 0) {}

void LocalUniqueness::update(const Solution& layout, const std::vector<char>& changed) {
    Search search(layout.board());
    const Graph& g = search.graph();
    Deduction& deduction = search.deduction();
    Deduction::State root;
    const bool sound = deduction.start(root);
    std::vector<std::int8_t> drawn(g.edges.size(), 0);
    for (const auto& line : layout.lines)
        for (std::size_t i = 1; i < line.size(); ++i)
            for (int e : g.edgeAt[at(line[i - 1])])
                if (e >= 0 && g.across(e, line[i - 1]) == line[i]) drawn[at(e)] = 1;
    std::vector<std::int8_t> fixed(drawn.size());
    Deduction::State s;
    for (int top = 0; top < across_; ++top)
        for (int left = 0; left < across_; ++left) {
            auto inside = [&](int cell) {
                const int r = cell / size_ - top, c = cell % size_ - left;
                return r >= 0 && r < window_ && c >= 0 && c < window_;
            };
            // Skipped windows keep the flag of an earlier call. The first call therefore needs an
            // empty `changed`: flags start at 0, which reads as unambiguous.
            if (!changed.empty()) {
                bool touched = false;
                for (int r = top; r < top + window_ && !touched; ++r)
                    for (int c = left; c < left + window_ && !touched; ++c) touched = changed[at(r * size_ + c)];
                if (!touched) continue;
            }
            // An edge with just one cell inside stays fixed too, so lines enter and leave the
            // window where the layout has them.
            for (std::size_t e = 0; e < drawn.size(); ++e)
                fixed[e] = inside(g.edges[e][0]) && inside(g.edges[e][1]) ? -1 : drawn[e];
            s = root;
            flags_[at(top * across_ + left)] =
                !sound || !deduction.playAll(s, fixed) || search.countFrom(s, 2, kWindowBudget) != 1;
        }
    ambiguous_ = static_cast<int>(std::count(flags_.begin(), flags_.end(), 1));
}

int LocalUniqueness::pickCell(Rng& rng) const {
    if (!ambiguous_) return -1;
    int pick = rng.range(0, ambiguous_ - 1);
    // The loop needs no bound because ambiguous_ equals the number of set flags; pick counts down
    // over flagged windows alone.
    for (int w = 0;; ++w) {
        if (!flags_[at(w)] || pick--) continue;
        return (w / across_ + rng.range(0, window_ - 1)) * size_ + w % across_ + rng.range(0, window_ - 1);
    }
}

std::vector<char> changedCells(const Solution& before, const Solution& after) {
    // A line is the same when it holds the same cells in the same or the reverse order.
    auto key = [](std::vector<int> line) {
        // Starting from the lower end cell turns both 3,4,5 and 5,4,3 into 3,4,5. Lines must not
        // be empty.
        if (line.back() < line.front()) std::reverse(line.begin(), line.end());
        return line;
    };
    std::set<std::vector<int>> old, now;
    for (const auto& l : before.lines) old.insert(key(l));
    for (const auto& l : after.lines) now.insert(key(l));
    std::vector<char> out(at(before.size * before.size), 0);
    for (const auto& l : old)
        if (!now.count(l))
            for (int c : l) out[at(c)] = 1;
    for (const auto& l : now)
        if (!old.count(l))
            for (int c : l) out[at(c)] = 1;
    return out;
}

}  // namespace g3gen

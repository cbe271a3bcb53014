/*
 * Counts solutions by depth-first search, one board state per stack level. A branch copies its
 * state one level down, plays an edge there through Deduction and descends. Running out of budget
 * returns -1 but leaves the solutions so far in found_ and foundEdges_, where a caller can pick
 * them up.
 */
#include "Search.h"

namespace g3gen {

Search::Search(const Board& board) : graph_(board), deduction_(graph_), stack_(1) {}

int Search::count(int limit, long budget) {
    if (!graph_.possible() || !deduction_.start(stack_[0])) {
        found_.clear();
        foundEdges_.clear();
        branches_ = 0;
        return 0;
    }
    return countFrom(stack_[0], limit, budget);
}

int Search::countFrom(const Deduction::State& from, int limit, long budget) {
    limit_ = limit;
    budget_ = budget;
    branches_ = 0;
    found_.clear();
    foundEdges_.clear();
    if (&from != &stack_[0]) stack_[0] = from;
    if (!descend(0)) return -1;
    return static_cast<int>(found_.size());
}

// False when the budget ran out.
bool Search::descend(int depth) {
    const Deduction::State& s = stack_[static_cast<std::size_t>(depth)];
    const int cell = deduction_.branchCell(s);
    if (cell < 0) {
        if (s.openEdges == 0) {
            found_.push_back(deduction_.colours(s));
            foundEdges_.push_back(deduction_.onEdges(s));
        }
        return true;
    }
    // Tested before the branch is counted, so a budget of 0 still settles boards that need no
    // branch.
    if (budget_ >= 0 && branches_ >= budget_) return false;
    ++branches_;
    if (stack_.size() < static_cast<std::size_t>(depth) + 2) stack_.emplace_back();
    for (int e : graph_.edgeAt[static_cast<std::size_t>(cell)]) {
        // Fetched anew on each pass, because a deeper call may grow the stack and leave older
        // references dangling.
        const Deduction::State& here = stack_[static_cast<std::size_t>(depth)];
        if (e < 0 || here.edge[static_cast<std::size_t>(e)] != Deduction::kOpen) continue;
        Deduction::State& child = stack_[static_cast<std::size_t>(depth) + 1];
        child = here;
        if (deduction_.play(child, e) && !descend(depth + 1)) return false;
        if (static_cast<int>(found_.size()) >= limit_) return true;
    }
    return true;
}

}  // namespace g3gen

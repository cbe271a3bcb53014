/*
 * Rejects boards outside the supported ranges on construction, then counts solutions with a
 * bounded Search and hands what that leaves undecided to SatCount.
 */
#include "Solver.h"

#include <stdexcept>

#include "SatCount.h"
#include "Search.h"

namespace g3gen {

namespace {
// Branch points the search may take before the SAT solver takes over.
constexpr long kSearchBudget = 100;
}  // namespace

Solver::Solver(const Board& board) : board_(board) {
    if (board.size < 2 || board.size > kMaxSize) throw std::invalid_argument("board size out of range");
    if (board.colours() < 1 || board.colours() > kMaxColours) throw std::invalid_argument("colour count out of range");
    for (const auto& ends : board.ends)
        for (int cell : ends)
            if (cell < 0 || cell >= board.size * board.size) throw std::invalid_argument("end point outside the board");
}

int Solver::count(int limit) {
    Search search(board_);
    const int n = search.count(limit, kSearchBudget);
    found_ = search.found();
    if (n >= 0) return n;
    SatCount sat(search.graph());
    // A result of -1 still leaves usable solutions, so they lower the limit and are passed on as
    // known. With limit 2 and one found, SatCount looks for just one more.
    sat.count(limit - static_cast<int>(found_.size()), search.foundEdges(), &search.root());
    found_.insert(found_.end(), sat.found().begin(), sat.found().end());
    return static_cast<int>(found_.size());
}

}  // namespace g3gen

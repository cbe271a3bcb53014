/*
 * Scores a solved board on two separate scales. measureDullness() reads the drawn lines alone, and
 * isDull() holds its result against fixed limits. measureLookAhead() runs the solver on the board
 * without its drawing and reports how much it had to branch, which easier() uses to rank boards.
 */
#include "Measures.h"

#include <algorithm>

#include "Deduction.h"
#include "Search.h"

namespace g3gen {

namespace {
constexpr int kShortLine = 4;  // cells, end points included
}  // namespace

Dullness measureDullness(const Solution& sol) {
    const int n = sol.size, cells = n * n;
    Dullness d;
    int shortLines = 0;
    std::size_t longest = 0;
    // straight[c]: 1 when the line runs through c left to right, 2 when top to bottom.
    std::vector<int> straight(static_cast<std::size_t>(cells), 0), owner(static_cast<std::size_t>(cells), -1);
    for (std::size_t k = 0; k < sol.lines.size(); ++k) {
        const auto& line = sol.lines[k];
        shortLines += static_cast<int>(line.size()) <= kShortLine;
        longest = std::max(longest, line.size());
        for (std::size_t i = 0; i < line.size(); ++i) {
            owner[static_cast<std::size_t>(line[i])] = static_cast<int>(k);
            if (i == 0 || i + 1 == line.size()) continue;
            // Neighbours in a row differ by 1 and in a column by n, so equal steps before and
            // after mean no turn. On a 5 x 5 board, 6,7,8 marks cell 7 with 1, and 2,7,12 marks it
            // with 2.
            const int step = line[i] - line[i - 1];
            if (line[i + 1] - line[i] != step) continue;
            straight[static_cast<std::size_t>(line[i])] = step == 1 || step == -1 ? 1 : 2;
        }
    }
    // Two neighbouring rows (columns): runs of columns (rows) where both
    // cells are straight along the rows (columns) and on different lines.
    for (int dir : {1, 2})
        for (int a = 0; a + 1 < n; ++a) {
            int run = 0;
            for (int b = 0; b < n; ++b) {
                const int p = dir == 1 ? a * n + b : b * n + a, q = dir == 1 ? p + n : p + 1;
                // The owners must differ, so one line folded back beside itself does not count.
                const bool side = straight[static_cast<std::size_t>(p)] == dir && straight[static_cast<std::size_t>(q)] == dir &&
                                  owner[static_cast<std::size_t>(p)] != owner[static_cast<std::size_t>(q)];
                run = side ? run + 1 : 0;
                d.parallelRun = std::max(d.parallelRun, run);
            }
        }
    d.shortLines = sol.lines.empty() ? 0 : static_cast<double>(shortLines) / static_cast<double>(sol.lines.size());
    d.longestLine = static_cast<double>(longest) / cells;
    return d;
}

// The run limit is 4 up to size 9, then size / 2, so 7 for size 15. On 25 cells a longest line of
// 6 (0.24) passes and one of 7 (0.28) fails.
bool isDull(const Dullness& d, int size) {
    return d.shortLines > 0.25 || d.parallelRun > std::max(4, size / 2) || d.longestLine > 0.25;
}

std::optional<LookAhead> measureLookAhead(const Board& board, long budget) {
    Search search(board);
    // A count of 2 passes here just as 1 does, so the caller must bring a board already known to
    // be unique.
    if (search.count(2, budget) < 0) return std::nullopt;
    const Graph& g = search.graph();
    LookAhead out;
    out.branches = search.branches();
    int settled = 0;
    for (int c = 0; c < g.cells; ++c) settled += search.root().open[static_cast<std::size_t>(c)] == 0;
    out.forced = static_cast<double>(settled) / g.cells;
    return out;
}

bool easier(const LookAhead& a, const LookAhead& b) {
    return a.branches != b.branches ? a.branches < b.branches : a.forced > b.forced;
}

}  // namespace g3gen

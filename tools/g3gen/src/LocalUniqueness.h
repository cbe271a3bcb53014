#pragma once
// A layout checked window by window: with every edge outside a w x w window
// drawn as in the layout, can the cells inside be filled in any other way?
// Such a window is a place where the board has a second solution. A layout
// whose windows all have one filling usually has one solution as a whole,
// which the exact solver then proves; the checks are small and fast, so the
// generator can try many changes to a layout and keep those that leave
// fewer ambiguous windows.
#include <vector>

#include "Rng.h"
#include "Solution.h"

namespace g3gen {

class LocalUniqueness {
public:
    LocalUniqueness(int size, int window);

    // Checks the windows of `layout` that hold a cell marked in `changed`,
    // or every window when `changed` is empty.
    void update(const Solution& layout, const std::vector<char>& changed = {});
    int ambiguous() const { return ambiguous_; }
    // A random cell of a random ambiguous window; -1 when there is none.
    int pickCell(Rng& rng) const;

private:
    int size_, window_, across_;
    std::vector<char> flags_;  // per window, by its top left corner
    int ambiguous_ = 0;
};

// The cells of the lines that differ between two layouts of one board.
std::vector<char> changedCells(const Solution& before, const Solution& after);

}  // namespace g3gen

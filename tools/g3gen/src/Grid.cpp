/*
 * Splits a cell index into row and column before moving or comparing, so nothing wraps round an
 * edge: on size 5, cells 4 and 5 are not adjacent. Cells must lie on the board.
 */
#include "Grid.h"

#include <cstdlib>

namespace g3gen {

Grid::Grid(int size) : size_(size) {}

int Grid::neighbour(int cell, int d) const {
    const int r = cell / size_, c = cell % size_;
    switch (d) {
        case 0: return r > 0 ? cell - size_ : -1;
        case 1: return c + 1 < size_ ? cell + 1 : -1;
        case 2: return r + 1 < size_ ? cell + size_ : -1;
        default: return c > 0 ? cell - 1 : -1;
    }
}

// Row distance plus column distance must be 1, which excludes diagonals and the cell itself.
bool Grid::adjacent(int a, int b) const {
    const int ra = a / size_, ca = a % size_, rb = b / size_, cb = b % size_;
    return std::abs(ra - rb) + std::abs(ca - cb) == 1;
}

}  // namespace g3gen

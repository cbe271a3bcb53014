#pragma once
// Geometry of a square board: cell index = row * size + column, row 0 at
// the top. Neighbours are listed up, right, down, left, the order the game
// uses when it looks around a cell.
#include <array>

namespace g3gen {

constexpr int kMaxSize = 15;
constexpr int kMaxCells = kMaxSize * kMaxSize;
constexpr int kMaxColours = 26;

class Grid {
public:
    explicit Grid(int size);

    int size() const { return size_; }
    int cells() const { return size_ * size_; }
    // Neighbour of cell in direction d (0 up, 1 right, 2 down, 3 left), or -1.
    int neighbour(int cell, int d) const;
    bool adjacent(int a, int b) const;

private:
    int size_;
};

}  // namespace g3gen

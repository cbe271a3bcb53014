#pragma once
// Exact solver for a board of end points. A solution joins the two end
// points of every colour with a line of neighbouring cells, lines never
// share a cell, and every cell is covered. A line may touch itself, and two
// routes over the same cells are two solutions.
//
// The search grows lines from either end, always at the end with the fewest
// ways on. Forced moves come first: an end with a single way on, and an end
// that is the only way into an empty cell. A position is dropped as soon as
// one of these shows that it cannot be finished:
// - an end boxed in, or an empty cell that no line can pass through;
// - an empty area that no colour can fill (no colour has both ends on its
//   border), or a colour whose ends no longer share an area;
// - two areas that only the same colour could fill;
// - parity: on a chessboard colouring, a line between ends of equal shade
//   covers one more cell of the other shade, a line between ends of unlike
//   shade equally many of each; the areas' surplus must add up;
// - bottlenecks: a cell whose removal cuts off parts of an area can carry
//   one line into at most two of them, and a part that no colour can fill
//   from its own border needs that line.
// The search stops at `limit` solutions, so count(2) tells none, exactly
// one, or several.
#include <array>
#include <cstdint>
#include <vector>

#include "Board.h"

namespace g3gen {

class Solver {
public:
    explicit Solver(const Board& board);

    int count(int limit = 2);
    // Colour per cell of each solution found by the last count().
    const std::vector<std::vector<int>>& found() const { return found_; }
    // Positions visited by the last count().
    std::uint64_t nodes() const { return nodes_; }

private:
    struct State {
        std::array<std::uint8_t, kMaxCells> colour{};
        std::array<std::array<std::int16_t, 2>, kMaxColours> tip{};
        std::uint32_t open = 0;  // bit k set while colour k + 1 is not joined
        int empty = 0;
    };

    struct Branch {
        int k = -1, t = 0, n = 5;
        std::array<int, 4> moves{};
    };

    void search(State s);
    // False when the position cannot be finished; otherwise the end to move
    // next and its ways on (a single way is a forced move).
    bool examine(const State& s, Branch& b);
    // Ways on from end t of colour k: neighbouring empty cells, plus -2 for
    // joining when the other end is beside it. Returns how many.
    int moves(const State& s, int k, int t, std::array<int, 4>& out) const;
    static void play(State& s, int k, int t, int move);

    int size_;
    int cells_;
    int colours_;
    std::vector<std::array<int, 4>> nb_;
    std::vector<int> shade_;  // +1 or -1 on a chessboard colouring
    State start_;
    bool startValid_ = true;
    int limit_ = 2;
    std::uint64_t nodes_ = 0;
    std::vector<std::vector<int>> found_;
};

}  // namespace g3gen

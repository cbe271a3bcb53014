#pragma once
// Forced moves on a partly solved board. Every edge of the board's graph is
// open, on or off; every cell that can still take an edge knows the colours
// its line can have. The rules, applied until none changes anything:
//
// - a cell with all the edges it needs switches its open edges off, a cell
//   with only as many open edges as it still needs switches them on;
// - an edge that would close a loop, or join cells with no colour in
//   common, is switched off;
// - every colour must reach from one end point to the other over open
//   edges, through cells that can take it (a line already drawn is passed
//   from one of its ends to the other): a cell no such route reaches loses
//   the colour, a cell left without a colour or a colour without a route is
//   a contradiction. This also finds dead ends and areas no line can fill.
//
// A player meets the same steps as forced moves: a corner cell has only two
// ways out, a line end next to a finished line has one way to go, an area
// cut off from a colour cannot be filled by it.
#include <array>
#include <cstdint>
#include <vector>

#include "Graph.h"

namespace g3gen {

class Deduction {
public:
    enum : std::int8_t { kOpen = 0, kOff = 1, kOn = 2 };

    struct State {
        std::array<std::int8_t, kMaxEdges> edge;
        std::array<std::uint8_t, kMaxCells> on, open;  // each cell's edges switched on, and still open
        // At a cell with at most one edge on: the other end of the drawn
        // part of its line (itself when nothing is drawn), and the colours
        // that part can still take (kept alike at both ends).
        std::array<std::int16_t, kMaxCells> far;
        std::array<std::uint32_t, kMaxCells> colours;
        int openEdges;
        // Colours whose routes (bottlenecks) may have changed since they
        // were last looked at: those of the cells that changed.
        std::uint32_t routesDue, bottlenecksDue;
    };

    explicit Deduction(const Graph& graph);

    const Graph& graph() const { return g_; }
    // Nothing drawn, then every forced move; false when that contradicts.
    bool start(State& s);
    // Edge e (open) switched on, or off, then every forced move; false when that contradicts.
    bool play(State& s, int e);
    bool playOff(State& s, int e);
    // Every edge that `on` does not leave open switched as it says (1 on,
    // 0 off, -1 left open), then every forced move.
    bool playAll(State& s, const std::vector<std::int8_t>& on);

    // The cell to branch on: one that needs exactly one more edge, with the
    // fewest open edges to choose from; -1 when none is left.
    int branchCell(const State& s) const;
    // Cells whose edges are all decided.
    int settledCells(const State& s) const;
    // For a state with every edge decided: the colour (1-based) of each cell.
    std::vector<int> colours(const State& s) const;
    std::vector<int> onEdges(const State& s) const;

private:
    bool propagate(State& s);
    bool check(State& s, int cell);
    bool setOn(State& s, int e);
    void setOff(State& s, int e);
    int narrowByRoutes(State& s);       // -1 contradiction, else how many cells lost a colour
    int narrowByBottlenecks(State& s);  // the same
    void push(int cell);
    void touch(State& s, std::uint32_t colours);

    const Graph& g_;
    std::uint32_t all_;
    std::array<std::int16_t, kMaxCells> queue_{};
    std::array<bool, kMaxCells> queued_{};
    int queueSize_ = 0;
    // Per cell: the colours whose routes reach it, leave it, are yet to
    // leave it; and the colour whose second end point it is.
    std::array<std::uint32_t, kMaxCells> reached_{}, left_{}, pending_{}, toBit_{};
    std::array<std::int16_t, kMaxCells> stack_{}, parent_{};
    std::array<int, kMaxCells> disc_{}, low_{}, step_{};
};

}  // namespace g3gen

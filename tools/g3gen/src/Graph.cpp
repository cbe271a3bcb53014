#include "Graph.h"

namespace g3gen {

namespace {

// Whether two colours with both end points on the edge of the board
// alternate along it (A ... B ... A ... B): their lines would have to cross.
bool bordersCross(const Board& board) {
    const int n = board.size;
    std::vector<int> along(static_cast<std::size_t>(n * n), -1);  // position on the edge, clockwise
    int pos = 0;
    for (int c = 0; c < n; ++c) along[static_cast<std::size_t>(c)] = pos++;
    for (int r = 1; r < n; ++r) along[static_cast<std::size_t>(r * n + n - 1)] = pos++;
    for (int c = n - 2; c >= 0; --c) along[static_cast<std::size_t>((n - 1) * n + c)] = pos++;
    for (int r = n - 2; r > 0; --r) along[static_cast<std::size_t>(r * n)] = pos++;
    std::vector<int> colourAt(static_cast<std::size_t>(pos), -1);
    for (int k = 0; k < board.colours(); ++k) {
        const auto& ends = board.ends[static_cast<std::size_t>(k)];
        const int a = along[static_cast<std::size_t>(ends[0])], b = along[static_cast<std::size_t>(ends[1])];
        if (a >= 0 && b >= 0) colourAt[static_cast<std::size_t>(a)] = colourAt[static_cast<std::size_t>(b)] = k;
    }
    // Nested pairs close in the reverse order they open.
    std::vector<int> open;
    for (int k : colourAt) {
        if (k < 0) continue;
        if (!open.empty() && open.back() == k) open.pop_back();
        else open.push_back(k);
    }
    return !open.empty();
}

}  // namespace

Graph::Graph(const Board& board)
    : size(board.size), cells(board.size * board.size), colours(board.colours()),
      edgeAt(static_cast<std::size_t>(cells), {-1, -1, -1, -1}), endColour(static_cast<std::size_t>(cells), -1),
      ends(board.ends) {
    const Grid grid(size);
    for (int c = 0; c < cells; ++c)
        for (int d : {1, 2}) {  // right and down: each pair once
            const int n = grid.neighbour(c, d);
            if (n < 0) continue;
            edgeAt[static_cast<std::size_t>(c)][static_cast<std::size_t>(d)] = static_cast<int>(edges.size());
            edgeAt[static_cast<std::size_t>(n)][static_cast<std::size_t>((d + 2) % 4)] = static_cast<int>(edges.size());
            edges.push_back({c, n});
        }
    // Chessboard parity: a line between end points of one shade covers one
    // more cell of that shade than of the other, a line between unlike
    // shades as many of each.
    auto shade = [&](int cell) { return (cell / size + cell % size) % 2 ? -1 : 1; };
    int surplus = 0;
    for (int c = 0; c < cells; ++c) surplus += shade(c);
    for (int k = 0; k < colours; ++k) {
        const auto& e = ends[static_cast<std::size_t>(k)];
        if (shade(e[0]) == shade(e[1])) surplus -= shade(e[0]);
        for (int cell : e) {
            possible_ &= endColour[static_cast<std::size_t>(cell)] < 0;
            endColour[static_cast<std::size_t>(cell)] = k;
        }
    }
    possible_ &= surplus == 0 && !bordersCross(board);
}

}  // namespace g3gen

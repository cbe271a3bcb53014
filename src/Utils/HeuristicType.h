#pragma once

namespace td {

// Distance estimate used by AStar; any other value estimates 0.
enum class HeuristicType : int {
    MANHATTAN = 0,
    EUCLIDEAN = 1,
    OCTILE = 2,
    CHEBYSHEV = 3,
};

}  // namespace td

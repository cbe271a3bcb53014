#pragma once

namespace td {

// When a search may step diagonally. There is deliberately no value 0; any
// value other than 1, 3 and 4 behaves as NEVER.
enum class DiagonalMovement : int {
    ALWAYS = 1,
    NEVER = 2,
    IFATMOSTONEOBSTACLE = 3,  // at least one orthogonal cell beside the diagonal is walkable
    ONLYWHENNOOBSTACLES = 4,  // both orthogonal cells beside the diagonal are walkable
};

}  // namespace td

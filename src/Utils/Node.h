#pragma once
#include <cstdint>

namespace td {

// One grid cell and the search state kept on it. Owned by its Grid.
class Node {
public:
    Node(std::int32_t x, std::int32_t y, bool isWalk) : x(x), y(y), isWalk(isWalk) {}

    const std::int32_t x;
    const std::int32_t y;
    float g = 0;
    float h = 0;
    float f = 0;
    bool isWalk;
    bool isOpened = false;
    bool isClosed = false;
    Node* parent = nullptr;
};

}  // namespace td

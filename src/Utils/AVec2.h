#pragma once
#include <cstdint>

namespace td {

// A grid coordinate.
struct AVec2 {
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend bool operator==(const AVec2&, const AVec2&) = default;
};

}  // namespace td

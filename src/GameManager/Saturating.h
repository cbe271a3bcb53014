#pragma once
// A sum that stops at the int range. Counters fed by stored values (a
// damaged store, or years of play) must not wrap around into a negative or
// tiny number and be saved so.
#include <algorithm>
#include <climits>

namespace td {

inline int SaturatingAdd(long long a, long long b) {
    return static_cast<int>(std::clamp<long long>(a + b, INT_MIN, INT_MAX));
}

}  // namespace td

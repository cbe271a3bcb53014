#include "Rng.h"

namespace g3gen {

std::uint64_t Rng::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Rng::range(int lo, int hi) {
    const std::uint64_t span = static_cast<std::uint64_t>(hi - lo) + 1;
    // Multiply-shift keeps the bias below 2^-32 for the small spans used here.
    const std::uint64_t r = (next() >> 32) * span >> 32;
    return lo + static_cast<int>(r);
}

std::uint64_t Rng::derive(std::uint64_t seed, std::uint64_t label) {
    Rng r(seed ^ (label * 0xD1B54A32D192ED03ull));
    r.next();
    return r.next();
}

}  // namespace g3gen

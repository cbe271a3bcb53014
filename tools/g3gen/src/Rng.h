#pragma once
// A small deterministic random source (splitmix64). Its sequence is fixed by
// the seed on every platform and standard library, so a board's seed is
// enough to regenerate it exactly.
#include <cstdint>

namespace g3gen {

class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next();
    // Uniform integer in [lo, hi], both inclusive; lo <= hi.
    int range(int lo, int hi);

    // A seed derived from a parent seed and a label, for independent streams.
    static std::uint64_t derive(std::uint64_t seed, std::uint64_t label);

private:
    std::uint64_t state_;
};

}  // namespace g3gen

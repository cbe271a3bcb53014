#pragma once
// Seedable source of uniform integers. Every random draw of the game goes
// through one of these so that a seed reproduces a whole run.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = std::random_device{}()) : gen_(seed) {}
    void seed(std::uint64_t s) { gen_.seed(s); }
    // Uniform integer in [lo, hi], both ends included; lo when hi < lo.
    int range(int lo, int hi) {
        if (hi <= lo) return lo;
        return std::uniform_int_distribution<int>(lo, hi)(gen_);
    }
    // Uniform float in [lo, hi).
    float rangeFloat(float lo, float hi) {
        if (hi <= lo) return lo;
        return std::uniform_real_distribution<float>(lo, hi)(gen_);
    }

private:
    std::mt19937_64 gen_;
};

}  // namespace engine

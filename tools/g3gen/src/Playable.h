#pragma once
// A board worth shipping: generated with exactly one solution, not dull, and
// solved (uniqueness included) by the search within a number of branch
// points that sets how hard it may be.
#include <cstdint>
#include <optional>

#include "Generator.h"
#include "Measures.h"

namespace g3gen {

struct Playable {
    Solution board;
    LookAhead look;
};

// The first playable board among the candidates made from `seed` (at most
// kCandidates of them), or nothing.
std::optional<Playable> playableBoard(const BoardShape& shape, std::uint64_t seed, long maxBranches);

// One candidate: the board made from `seed` when it is playable.
std::optional<Playable> candidate(const BoardShape& shape, std::uint64_t seed, long maxBranches);

constexpr int kCandidates = 200;

}  // namespace g3gen

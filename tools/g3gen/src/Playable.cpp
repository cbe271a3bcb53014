#include "Playable.h"

#include "Rng.h"

namespace g3gen {

std::optional<Playable> candidate(const BoardShape& shape, std::uint64_t seed, long maxBranches) {
    auto board = Generator::generate(shape, seed);
    if (!board || isDull(measureDullness(*board), shape.size)) return std::nullopt;
    const auto look = measureLookAhead(board->board(), maxBranches);
    if (!look) return std::nullopt;
    return Playable{std::move(*board), *look};
}

std::optional<Playable> playableBoard(const BoardShape& shape, std::uint64_t seed, long maxBranches) {
    for (int i = 0; i < kCandidates; ++i)
        if (auto p = candidate(shape, Rng::derive(seed, static_cast<std::uint64_t>(i)), maxBranches)) return p;
    return std::nullopt;
}

}  // namespace g3gen

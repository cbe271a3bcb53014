#include "Playable.h"

#include <stdexcept>

#include "MapText.h"
#include "Rng.h"

namespace g3gen {

namespace {

// The board as the tables give it back. A line of three cells (both end
// points beside its middle) reads back from its lower cell, whichever end
// the generator started it from, and the look-ahead depends on the end a
// line is followed from: measured so, a board measures the same here as in
// validate and report.
Solution asReadBack(const Solution& board) {
    std::string error;
    const auto pairs = parseMaps(encodeMaps(board), error);
    auto read = pairs ? linesFromPairs(board.size, static_cast<int>(board.lines.size()), *pairs, error) : std::nullopt;
    if (!read) throw std::logic_error("a generated board does not read back: " + error);
    return std::move(*read);
}

}  // namespace

std::optional<Playable> candidate(const BoardShape& shape, std::uint64_t seed, long maxBranches) {
    auto made = Generator::generate(shape, seed);
    if (!made) return std::nullopt;
    Solution board = asReadBack(*made);
    if (isDull(measureDullness(board), shape.size)) return std::nullopt;
    const auto look = measureLookAhead(board.board(), maxBranches);
    if (!look) return std::nullopt;
    return Playable{std::move(board), *look};
}

std::optional<Playable> playableBoard(const BoardShape& shape, std::uint64_t seed, long maxBranches) {
    for (int i = 0; i < kCandidates; ++i)
        if (auto p = candidate(shape, Rng::derive(seed, static_cast<std::uint64_t>(i)), maxBranches)) return p;
    return std::nullopt;
}

}  // namespace g3gen

/*
 * Gives random integers from an injected function or from a counter-based stream. The pair seed_
 * and count_ is the stream's whole state: operator() hashes it and steps count_, Text writes it
 * and Restore reads it back.
 */
#include "games/common/DrawSource.h"

#include <climits>
#include <random>
#include <utility>

#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "games/common/BoardText.h"

namespace td {
namespace {

// Keeps seeds within a non-negative int, as Restore refuses negative fields.
constexpr int kMaxSeed = 0x7fffffff;

std::uint32_t newSeed() {
    if (engine::Random* shared = engine::services().random) return static_cast<std::uint32_t>(shared->range(0, kMaxSeed));
    return std::random_device{}() & kMaxSeed;
}

// SplitMix64's finaliser: every bit of the input reaches every bit of the output.
std::uint64_t mix(std::uint64_t z) {
    z += 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

}  // namespace

// seed_ tests the member draw_, which is declared first and so already set; the parameter has been
// moved from by then.
DrawSource::DrawSource(Draw draw) : draw_(std::move(draw)), seed_(draw_ ? 0 : newSeed()) {}

int DrawSource::operator()(int lo, int hi) {
    if (draw_) return draw_(lo, hi);
    if (hi <= lo) return lo;
    const std::uint64_t x = mix((static_cast<std::uint64_t>(seed_) << 32) | static_cast<std::uint32_t>(count_));
    count_ = count_ == INT_MAX ? 0 : count_ + 1;
    const auto span = static_cast<unsigned __int128>(static_cast<std::int64_t>(hi) - lo + 1);
    // The high 64 bits of the product scale x to 0..span-1. For lo = 1 and hi = 6, span is 6, and
    // x = 2^63 gives 1 + 3 = 4.
    return lo + static_cast<int>((x * span) >> 64);
}

std::string DrawSource::Text() const {
    const int fields[] = {static_cast<int>(seed_), count_};
    return BoardText::Join(fields);
}

bool DrawSource::Restore(std::string_view text) {
    const auto fields = BoardText::Parse(text, 2);
    if (!fields || (*fields)[0] < 0 || (*fields)[1] < 0) return false;
    seed_ = static_cast<std::uint32_t>((*fields)[0]);
    count_ = (*fields)[1];
    return true;
}

}  // namespace td

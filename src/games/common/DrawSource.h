#pragma once
// Where a model takes its random numbers: an injected draw (tests), else the
// run's own stream. The stream's n-th draw is a function of its seed and n
// alone, so a run saved with its position (Text) goes on after a restart
// with the very draws the uninterrupted run would have made.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace td {

class DrawSource {
public:
    // Uniform integer in [lo, hi], both ends included.
    using Draw = std::function<int(int lo, int hi)>;

    // Without `draw` the stream is seeded from engine::services().random
    // (so that --seed replays a run), else from the device.
    explicit DrawSource(Draw draw = {});

    int operator()(int lo, int hi);

    // The stream's position, "seed,count".
    std::string Text() const;
    // Goes on from a saved position; false, changing nothing, when the text
    // is not one.
    bool Restore(std::string_view text);

private:
    Draw draw_;
    std::uint32_t seed_ = 0;
    int count_ = 0;
};

}  // namespace td

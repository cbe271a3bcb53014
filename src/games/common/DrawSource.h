#pragma once
// Where a model takes its random numbers: an injected draw (tests, seeded
// replays), else engine::services().random, else a private clock-seeded
// source made on first use.
#include <functional>
#include <memory>

namespace engine {
class Random;
}

namespace td {

class DrawSource {
public:
    // Uniform integer in [lo, hi], both ends included.
    using Draw = std::function<int(int lo, int hi)>;

    explicit DrawSource(Draw draw = {});
    ~DrawSource();
    DrawSource(const DrawSource&) = delete;
    DrawSource& operator=(const DrawSource&) = delete;

    int operator()(int lo, int hi);

private:
    Draw draw_;
    std::unique_ptr<engine::Random> own_;
};

}  // namespace td

#pragma once
// CPU time of the main thread per frame: in behaviour updates (with the
// host's answers), tween steps, hit tests (with the pointer events they
// deliver), drawing (with presenting), and the whole frame. A summary gives
// the frame count and, for each, the median, the 99th percentile and the
// maximum in milliseconds. Times are kept in buckets about 2 % wide, so the
// memory stays the same however long the run; the maximum is exact.
#include <array>
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace engine {

enum class FramePhase { Update, Tweens, HitTests, Draw, Frame };

// One frame's times in milliseconds, by FramePhase.
using FrameSample = std::array<double, 5>;

class FrameTimes {
public:
    void add(double ms);
    std::uint64_t count() const { return count_; }
    // The smallest bucketed time that at least q of the samples do not exceed (0 when empty).
    double quantile(double q) const;
    double max() const { return max_; }

private:
    static constexpr int kBuckets = 1024;  // 1 microsecond up to beyond a minute
    std::array<std::uint32_t, kBuckets> buckets_{};
    std::uint64_t count_ = 0;
    double max_ = 0;
};

class FrameStats {
public:
    void add(const FrameSample& sample);
    // {"frames":N,"update":{"p50":ms,"p99":ms,"max":ms},"tweens":{..},"hit_tests":{..},"draw":{..},"frame":{..}}
    nlohmann::ordered_json sinceStart() const;
    // The same since the last call (or the start), then starts a new span.
    nlohmann::ordered_json takeSinceLast();

private:
    using Set = std::array<FrameTimes, 5>;
    static nlohmann::ordered_json summary(const Set& set);
    Set start_, last_;
};

// Milliseconds of CPU time the calling thread has used since each lap() (or
// since it was made); in the browser, of the main thread's time.
class CpuStopwatch {
public:
    CpuStopwatch() : last_(now()) {}
    double lap();

private:
    static double now();
    double last_;
};

}  // namespace engine

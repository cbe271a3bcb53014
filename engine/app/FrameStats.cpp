/*
 * Sorts millisecond times into logarithmic buckets and reads quantiles back from them. FrameStats
 * feeds each frame's sample to two sets: one grows for the whole run, the other is emptied once
 * takeSinceLast() has summarised it. A quantile walks the buckets from the shortest times up, so
 * its cost does not grow with the number of frames.
 */
#include "engine/app/FrameStats.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <time.h>

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

constexpr double kGrowth = 1.02;
const double kLogGrowth = std::log(kGrowth);

// Bucket 0 holds everything up to 1 microsecond; bucket i, up to kGrowth^i microseconds.
int bucketOf(double ms) {
    const double us = ms * 1000;
    if (us <= 1) return 0;
    // Example: 1 ms is 1000 microseconds, ln 1000 / ln 1.02 is about 348.8, so it lands in bucket
    // 349, whose upper edge is about 1.003 ms.
    return static_cast<int>(std::ceil(std::log(us) / kLogGrowth));
}

double upperEdge(int bucket) { return std::pow(kGrowth, bucket) / 1000; }

double rounded(double ms) { return std::round(ms * 1000) / 1000; }

// Indexed by phase, so the order must match FramePhase.
constexpr const char* kNames[] = {"update", "tweens", "hit_tests", "draw", "frame"};

}  // namespace

void FrameTimes::add(double ms) {
    ms = std::max(ms, 0.0);
    ++buckets_[static_cast<std::size_t>(std::clamp(bucketOf(ms), 0, kBuckets - 1))];
    ++count_;
    max_ = std::max(max_, ms);
}

double FrameTimes::quantile(double q) const {
    if (count_ == 0) return 0;
    // With 5 samples and q = 0.5 the rank is ceil(2.5) = 3, the third shortest time.
    const auto rank = static_cast<std::uint64_t>(std::ceil(q * static_cast<double>(count_)));
    std::uint64_t seen = 0;
    for (int i = 0; i < kBuckets; ++i) {
        seen += buckets_[static_cast<std::size_t>(i)];
        // The minimum rank of 1 keeps q = 0 from stopping at an empty bucket. The cap at max_
        // makes a lone 1 ms sample read as 1 rather than 1.003.
        if (seen >= std::max<std::uint64_t>(rank, 1)) return std::min(upperEdge(i), max_);
    }
    return max_;
}

void FrameStats::add(const FrameSample& sample) {
    for (std::size_t i = 0; i < sample.size(); ++i) {
        start_[i].add(sample[i]);
        last_[i].add(sample[i]);
    }
}

nlohmann::ordered_json FrameStats::summary(const Set& set) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["frames"] = set[0].count();
    for (std::size_t i = 0; i < set.size(); ++i)
        out[kNames[i]] = {{"p50", rounded(set[i].quantile(0.5))}, {"p99", rounded(set[i].quantile(0.99))}, {"max", rounded(set[i].max())}};
    return out;
}

nlohmann::ordered_json FrameStats::sinceStart() const { return summary(start_); }

nlohmann::ordered_json FrameStats::takeSinceLast() {
    nlohmann::ordered_json out = summary(last_);
    last_ = Set{};
    return out;
}

double CpuStopwatch::now() {
#ifdef __EMSCRIPTEN__
    // A page has no CPU clock: the main thread's wall time is its work, as
    // nothing else runs on it during a frame.
    return emscripten_get_now();
#else
    // This clock belongs to the calling thread, so laps of one stopwatch must be taken on the same
    // thread.
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
#endif
}

double CpuStopwatch::lap() {
    const double t = now();
    const double d = t - last_;
    last_ = t;
    return d;
}

}  // namespace engine

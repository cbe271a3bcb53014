/*
 * Tells the local time in one of two modes: the system clock plus an offset, or a start moment
 * plus counted nanoseconds. set() enters the second mode, and nothing here leaves it.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {
LocalTime systemLocalNow() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    // tm holds whole seconds only, so the rest is taken from the same reading.
    double frac = duration<double>(now.time_since_epoch()).count() - static_cast<double>(t);
    return LocalTime::fromCivil(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                                tm.tm_sec + frac);
}
}  // namespace

Clock::Clock() = default;
Clock::Clock(LocalTime start) : driven_(true), driven_start_(start) {}

LocalTime Clock::now() const {
    if (driven_) return driven_start_.plusSeconds(static_cast<double>(driven_elapsed_ns_) * 1e-9);
    return systemLocalNow().plusSeconds(offset_);
}

void Clock::set(LocalTime t) {
    driven_ = true;
    driven_start_ = t;
    driven_elapsed_ns_ = 0;
}

void Clock::shift(double seconds) {
    if (driven_) driven_elapsed_ns_ += std::llround(seconds * 1e9);
    else offset_ += seconds;
}

void Clock::advance(double seconds) {
    // Rounded per call: a step of 1/60 s adds 16666667 ns.
    if (driven_) driven_elapsed_ns_ += std::llround(seconds * 1e9);
}

}  // namespace engine

#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {
LocalTime systemLocalNow() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    double frac = duration<double>(now.time_since_epoch()).count() - static_cast<double>(t);
    return LocalTime::fromCivil(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                                tm.tm_sec + frac);
}
}  // namespace

Clock::Clock() = default;
Clock::Clock(LocalTime start) : driven_(true), driven_now_(start) {}

LocalTime Clock::now() const {
    if (driven_) return driven_now_;
    return systemLocalNow().plusSeconds(offset_);
}

void Clock::set(LocalTime t) {
    driven_ = true;
    driven_now_ = t;
}

void Clock::shift(double seconds) {
    if (driven_) driven_now_ = driven_now_.plusSeconds(seconds);
    else offset_ += seconds;
}

void Clock::advance(double seconds) {
    if (driven_) driven_now_ = driven_now_.plusSeconds(seconds);
}

}  // namespace engine

#pragma once
// The local date and time as the game sees it. In a normal run it follows the
// system clock; a driven run (headless tests) starts at a set moment and moves
// on only with frame time, so every run is reproducible.
#include "engine/core/LocalTime.h"

namespace engine {

class Clock {
public:
    Clock();                       // follows the system's local clock
    explicit Clock(LocalTime start);  // driven: starts here, moves with advance()

    LocalTime now() const;
    bool driven() const { return driven_; }

    void set(LocalTime t);         // jump to t (driven from then on)
    void shift(double seconds);    // move on (or back) without running frames
    void advance(double seconds);  // frame time; only moves a driven clock

private:
    // A driven clock is its start plus whole nanoseconds of elapsed time, so
    // that summing frame steps never drifts below the moment they add up to.
    bool driven_ = false;
    LocalTime driven_start_{};
    long long driven_elapsed_ns_ = 0;
    double offset_ = 0;  // added to the system clock in a normal run
};

}  // namespace engine

#include "engine/tween/TweenCore.h"

#include <cmath>

namespace engine {

void TweenCore::fire(std::function<void()>& fn) {
    if (!fn) return;
    // Moved (or, inside a looping sequence, copied) out first: the tween may
    // be killed, completed or replaced while its callback runs.
    std::function<void()> f = inSequence ? fn : std::move(fn);
    if (!inSequence) fn = nullptr;
    f();
}

bool TweenCore::goTo(float t) {
    if (finished()) return true;
    if (targetGone()) {
        killed = true;
        return false;
    }
    elapsed = t;
    if (t < delay) return true;
    if (!started) {
        started = true;
        if (!begin()) {
            killed = true;
            return false;
        }
        fire(onStart);
        if (finished()) return true;
    }
    float local = t - delay;
    float total = totalDuration() - delay;
    if (local >= total) {
        finish(total);
        return true;
    }
    float from = local_;
    local_ = local;
    advance(from, local);
    return true;
}

void TweenCore::complete() {
    if (finished()) return;
    if (targetGone()) {
        killed = true;
        return;
    }
    if (!started) {
        started = true;
        if (!begin()) {
            killed = true;
            return;
        }
        fire(onStart);
        if (finished()) return;
    }
    float total = totalDuration() - delay;
    if (std::isinf(total)) total = duration > 0 ? duration * (std::floor(local_ / duration) + 1) : 0;
    finish(total);
}

void TweenCore::finish(float local) {
    float from = local_;
    local_ = local;
    ending_ = true;
    advance(from, local);
    ending_ = false;
    if (finished()) return;
    if (targetGone()) {  // destroyed by a callback during this very step
        killed = true;
        return;
    }
    completed = true;
    fire(onComplete);
}

void TweenCore::rewind() {
    completed = false;
    local_ = 0;
    elapsed = 0;
    if (started && !killed) apply(0);
}

TweenCore::LoopPoint TweenCore::loopPoint(float local) const {
    if (duration <= 0) return {0, 1};
    float loops = std::floor(local / duration);
    float within = local - loops * duration;
    // The very end of a loop is that loop at progress 1, not the next at 0.
    if (ending_ && within <= 0 && loops > 0) return {static_cast<int>(loops) - 1, 1};
    return {static_cast<int>(loops), within / duration};
}

void TweenCore::advance(float, float to) {
    LoopPoint lp = loopPoint(to);
    float p = lp.progress;
    if (loopType == LoopType::Yoyo && lp.loop % 2 == 1) p = 1 - p;
    apply(ease(curve, p));
}

}  // namespace engine

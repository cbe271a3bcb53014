#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// More loops than this in one step are not all played through (an endless
// sequence after a stall); the last ones are.
constexpr int kMaxLoopsPerStep = 1000;

}  // namespace

void SequenceCore::place(std::unique_ptr<TweenCore> child, float start) {
    child->inSequence = true;
    float end = start + child->totalDuration();
    children_.push_back({std::move(child), start});
    duration = std::max(duration, end);
}

void SequenceCore::append(std::unique_ptr<TweenCore> child) {
    lastAppendStart_ = duration;
    place(std::move(child), duration);
}

void SequenceCore::prepend(std::unique_ptr<TweenCore> child) {
    child->inSequence = true;
    shift(child->totalDuration());
    place(std::move(child), 0);
}

void SequenceCore::join(std::unique_ptr<TweenCore> child) { place(std::move(child), lastAppendStart_); }

void SequenceCore::shift(float seconds) {
    for (Child& c : children_) c.start += seconds;
    lastAppendStart_ += seconds;
    duration += seconds;
}

void SequenceCore::rewind() {
    TweenCore::rewind();
    restart();
}

void SequenceCore::forEachChild(const std::function<void(TweenCore&)>& fn) {
    for (Child& c : children_) {
        fn(*c.tween);
        c.tween->forEachChild(fn);
    }
}

void SequenceCore::advance(float from, float to) {
    if (duration <= 0) {
        runTo(0);
        return;
    }
    LoopPoint a = loopPoint(from);
    LoopPoint b = loopPoint(to);
    if (b.loop > a.loop) {
        runTo(duration);  // the rest of the current loop
        if (finished()) return;
        for (int loop = std::max(a.loop + 1, b.loop - kMaxLoopsPerStep); loop < b.loop; ++loop) {
            restart();
            runTo(duration);
            if (finished()) return;
        }
        restart();
    }
    runTo(b.progress * duration);
}

void SequenceCore::restart() {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) it->tween->rewind();
    reached_ = 0;
}

void SequenceCore::runTo(float timelineTime) {
    float t = duration > 0 ? ease(curve, timelineTime / duration) * duration : 0;
    t = std::max(t, reached_);  // an overshooting curve never runs the timeline backwards
    // Every child start and end passed on the way, then the new time itself.
    std::vector<float> stops;
    for (const Child& c : children_) {
        float s = c.start + c.tween->delay, e = c.end();
        if (s > reached_ && s < t) stops.push_back(s);
        if (e > reached_ && e < t) stops.push_back(e);
    }
    std::sort(stops.begin(), stops.end());
    stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
    stops.push_back(t);
    for (float stop : stops) {
        // Children ending here complete before others start here.
        for (int pass = 0; pass < 2; ++pass)
            for (std::size_t i = 0; i < children_.size(); ++i) {
                Child& c = children_[i];
                if (c.tween->finished() || c.start > stop) continue;
                bool ends = c.end() <= stop;
                if ((pass == 0) != ends) continue;
                c.tween->goTo(stop - c.start);
                if (finished()) return;
                if (targetGone()) {  // a callback destroyed the sequence's target: nothing more of it runs
                    killed = true;
                    return;
                }
            }
        reached_ = stop;
    }
}

bool CallbackCore::begin() {
    if (fn_) {
        auto f = fn_;  // a copy: the call may end the sequence that owns this
        f();
    }
    return true;
}

void CallbackCore::rewind() {
    TweenCore::rewind();
    started = false;  // so that the next loop calls it again
}

}  // namespace engine

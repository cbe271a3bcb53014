#pragma once
// A sequence's timeline: child tweens (callbacks are zero-length children)
// placed at start times. Each step moves every child that has begun to the
// new time; the start and end times of children passed on the way are
// visited in order, so that no child is skipped on a long frame.
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

class SequenceCore : public TweenCore {
public:
    SequenceCore() { curve = Ease::Linear; }

    void place(std::unique_ptr<TweenCore> child, float start);
    void append(std::unique_ptr<TweenCore> child);
    void prepend(std::unique_ptr<TweenCore> child);
    void join(std::unique_ptr<TweenCore> child);
    void shift(float seconds);  // moves every child later (prepended time)
    void extend(float seconds) { duration += seconds; }

    void rewind() override;
    void forEachChild(const std::function<void(TweenCore&)>& fn) override;

protected:
    void advance(float from, float to) override;

private:
    struct Child {
        std::unique_ptr<TweenCore> tween;
        float start;
        float end() const { return start + tween->totalDuration(); }
    };
    void runTo(float timelineTime);
    // Children back to their start (latest first, so that a property animated
    // twice shows its earliest start value).
    void restart();

    std::vector<Child> children_;
    float lastAppendStart_ = 0;
    float reached_ = 0;  // timeline time reached in the current loop
};

// A zero-length child that calls its function every time the timeline passes it.
class CallbackCore : public TweenCore {
public:
    explicit CallbackCore(std::function<void()> fn) : fn_(std::move(fn)) {}
    void rewind() override;

protected:
    void apply(float) override {}
    void advance(float, float) override {}
    bool begin() override;

private:
    std::function<void()> fn_;
};

}  // namespace engine

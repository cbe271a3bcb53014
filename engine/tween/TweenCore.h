#pragma once
// The tween object the manager owns (the Tween class is only a handle to it).
// goTo(t) moves a tween to time t since it began (delay included): it starts
// it when the delay has passed (taking the start values, onStart), applies
// the eased progress, and completes it at its end (onComplete). Subclasses
// say how to take start values (begin) and how a progress looks (apply).
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "engine/scene/NodeHandle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenCore {
public:
    virtual ~TweenCore() = default;

    std::uint64_t id = 0;
    NodeHandle target;
    bool hasTarget = false;
    std::string tag;
    Ease curve = kDefaultEase;
    float delay = 0;
    float duration = 0;  // one loop
    int loops = 1;       // < 0: for ever
    LoopType loopType = LoopType::Restart;
    std::function<void()> onStart;
    std::function<void()> onComplete;
    bool inSequence = false;

    bool killed = false;
    bool started = false;
    bool completed = false;
    float elapsed = 0;  // time since the tween began, delay included

    bool finished() const { return killed || completed; }
    bool targetGone() const { return hasTarget && !target.get(); }
    int effectiveLoops() const { return loops < 0 && inSequence ? 1 : loops; }
    // Delay plus every loop; infinite for endless loops.
    float totalDuration() const {
        int l = effectiveLoops();
        return l < 0 ? std::numeric_limits<float>::infinity() : delay + duration * static_cast<float>(l);
    }

    // Moves to time t. False when the tween was dropped because its target is gone.
    bool goTo(float t);
    // Jumps to the end (of the current loop, for endless loops) and completes.
    void complete();
    // Back to the start of a loop for a sequence that runs its children again.
    virtual void rewind();
    // Every tween inside this one (sequences), depth first.
    virtual void forEachChild(const std::function<void(TweenCore&)>&) {}

protected:
    // Takes the start values; false when the target is gone.
    virtual bool begin() { return true; }
    // Shows the eased progress p (0 at the start, 1 at the end; may overshoot).
    virtual void apply(float /*p*/) {}
    // Moves from local time `from` to `to` (delay excluded, loops included).
    virtual void advance(float from, float to);
    struct LoopPoint {
        int loop;
        float progress;  // 0..1 within the loop
    };
    LoopPoint loopPoint(float local) const;
    void fire(std::function<void()>& fn);

private:
    void finish(float local);
    float local_ = 0;     // local time reached so far
    bool ending_ = false; // the current advance reaches the tween's end
};

}  // namespace engine

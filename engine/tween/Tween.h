#pragma once
// Value animations. Each factory in namespace tween creates a tween owned by
// the TweenManager that starts on the next step and returns a small handle
// for setting it up:
//   tween::moveTo(node, {x, y}, 0.3f).ease(Ease::OutBack).delay(0.1f).onComplete([h] { ... });
//   auto s = tween::sequence(); s.append(...); s.insert(0.2f, ...); s.appendInterval(1); s.setLoops(-1);
//   tween::kill(node, /*complete=*/false);
// A tween never keeps its target alive: when the target node is destroyed
// the tween is dropped without calling its callbacks. Start values are taken
// when a tween starts (after its delay), not when it is created. A handle of
// a finished or killed tween is harmless: its setters do nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Geometry.h"
#include "engine/scene/NodeHandle.h"
#include "engine/tween/Ease.h"

namespace engine {

class Node;
class TweenCore;

enum class LoopType {
    Restart,  // every loop runs from the start values again
    Yoyo,     // every other loop runs backwards
};

class Tween {
public:
    Tween() = default;
    explicit Tween(std::uint64_t id) : id_(id) {}

    Tween& ease(Ease e);
    Tween& delay(float seconds);
    // count < 0: for ever. A tween inside a sequence loops at most finitely.
    Tween& setLoops(int count, LoopType type = LoopType::Restart);
    Tween& onStart(std::function<void()> fn);
    Tween& onComplete(std::function<void()> fn);
    Tween& tag(std::string t);
    // Ties the tween's life to a node (value tweens and sequences have none by default).
    Tween& setTarget(const Node& node);

    // complete: jump to the end and run the completion callbacks first.
    void kill(bool complete = false);
    bool active() const;  // not yet finished or killed
    // Seconds of one loop (delay excluded).
    float duration() const;
    std::uint64_t id() const { return id_; }

protected:
    TweenCore* core() const;
    std::uint64_t id_ = 0;
};

// A timeline of tweens and callbacks. Its children are placed at times:
// append puts one at the current end, insert at a given time, prepend moves
// everything later by the new child's length. The default curve of a
// sequence is Linear. On a long frame no child is skipped: one passed over
// is started, run to its end and completed, in time order. A child's length
// (duration, delay, loops) counts as it is when it is added, so set those
// first; a child loops at most finitely.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::uint64_t id) : Tween(id) {}

    Sequence& append(Tween t);
    Sequence& insert(float at, Tween t);
    Sequence& prepend(Tween t);
    Sequence& join(Tween t);  // at the start time of the last appended child
    Sequence& appendInterval(float seconds);
    Sequence& prependInterval(float seconds);
    Sequence& appendCallback(std::function<void()> fn);
    Sequence& prependCallback(std::function<void()> fn);
    Sequence& insertCallback(float at, std::function<void()> fn);

    Sequence& ease(Ease e) { Tween::ease(e); return *this; }
    Sequence& delay(float s) { Tween::delay(s); return *this; }
    Sequence& setLoops(int count, LoopType type = LoopType::Restart) { Tween::setLoops(count, type); return *this; }
    Sequence& onStart(std::function<void()> fn) { Tween::onStart(std::move(fn)); return *this; }
    Sequence& onComplete(std::function<void()> fn) { Tween::onComplete(std::move(fn)); return *this; }
    Sequence& tag(std::string t) { Tween::tag(std::move(t)); return *this; }
    Sequence& setTarget(const Node& node) { Tween::setTarget(node); return *this; }
};

namespace tween {

// ---- placement (local space unless named otherwise)
Tween moveTo(Node& n, Vec2 to, float duration);
Tween moveXTo(Node& n, float x, float duration);
Tween moveYTo(Node& n, float y, float duration);
Tween moveBy(Node& n, Vec2 delta, float duration);
Tween worldMoveTo(Node& n, Vec2 to, float duration);
Tween anchorMoveTo(Node& n, Vec2 to, float duration);
Tween scaleTo(Node& n, Vec2 to, float duration);
Tween scaleTo(Node& n, float to, float duration);
Tween sizeTo(Node& n, Vec2 to, float duration);
Tween rotateTo(Node& n, float degrees, float duration);
Tween rotateBy(Node& n, float degrees, float duration);  // adds to the rotation
// Hops to `to` (local): `jumps` arcs of height `power` while moving there.
Tween jumpTo(Node& n, Vec2 to, float power, int jumps, float duration);
// Through the points in turn (local), at even speed along the path.
Tween pathTo(Node& n, std::vector<Vec2> points, float duration);

// ---- looks (the node's Image or Text; alpha groups)
Tween colorTo(Node& n, Color to, float duration);
Tween fadeTo(Node& n, float alpha, float duration);
Tween groupFadeTo(Node& n, float alpha, float duration);  // the node's AlphaGroup
Tween fillTo(Node& n, float amount, float duration);      // the node's Image

// ---- values
Tween value(float from, float to, float duration, std::function<void(float)> setter);
// Whole numbers from..to, each one set once as the tween reaches it.
Tween valueInt(int from, int to, float duration, std::function<void(int)> setter);
// Calls fn after `seconds` (a tween with no effect but its completion).
Tween delayedCall(float seconds, std::function<void()> fn);

Sequence sequence();

// ---- stopping
// Every tween whose target is the node (not those of its children), also
// inside sequences, which go on without them. complete: each jumps to its
// end and its completion callbacks run first.
int kill(const Node& n, bool complete = false);
int killTag(const std::string& tag, bool complete = false);
bool isTweening(const Node& n);

}  // namespace tween
}  // namespace engine

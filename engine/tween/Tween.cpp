/*
 * Implements the handles and factories through which callers build tweens. A handle holds just an
 * id and looks the tween up in the manager on each call, so a call whose tween is not found does
 * nothing. Factories pick a tween kind with its getter and setter, and start() fills in the common
 * fields and gives the object to the manager. Adding a tween to a sequence moves it from the
 * manager into that sequence's timeline. Delay, loops and duration should be settled before that
 * move, because the sequence's length is not recomputed afterwards.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/AlphaGroup.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenKinds.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// ---------------------------------------------------------------- handles

TweenCore* Tween::core() const { return id_ ? TweenManager::instance().find(id_) : nullptr; }

// The curve is read on each step, so changing it in mid-run applies from the next step and can
// make the value jump.
Tween& Tween::ease(Ease e) {
    if (TweenCore* c = core()) c->curve = e;
    return *this;
}

Tween& Tween::delay(float seconds) {
    if (TweenCore* c = core()) c->delay = seconds < 0 ? 0 : seconds;
    return *this;
}

Tween& Tween::setLoops(int count, LoopType type) {
    if (TweenCore* c = core()) {
        // Zero loops would make the total length equal to the delay, ending the tween at its start
        // value, so 0 counts as one loop.
        c->loops = count == 0 ? 1 : count;
        c->loopType = type;
    }
    return *this;
}

// Fires after the start values are taken. Once the tween has started, setting this has no effect,
// even when a looping sequence replays it.
Tween& Tween::onStart(std::function<void()> fn) {
    if (TweenCore* c = core()) c->onStart = std::move(fn);
    return *this;
}

// There is a single slot, so a second call replaces the first function. delayedCall keeps its own
// function here too.
Tween& Tween::onComplete(std::function<void()> fn) {
    if (TweenCore* c = core()) c->onComplete = std::move(fn);
    return *this;
}

Tween& Tween::tag(std::string t) {
    if (TweenCore* c = core()) c->tag = std::move(t);
    return *this;
}

Tween& Tween::setTarget(const Node& node) {
    if (TweenCore* c = core()) {
        c->target = NodeHandle(node);
        // Kept apart from the handle so that a tween without a node is not mistaken for one whose
        // node was destroyed.
        c->hasTarget = true;
    }
    return *this;
}

void Tween::kill(bool complete) {
    TweenCore* c = core();
    if (!c || c->finished()) return;
    // Has to come before the flag is set, because complete() ignores a tween that is already
    // finished.
    if (complete) c->complete();
    c->killed = true;
}

bool Tween::active() const {
    TweenCore* c = core();
    return c && !c->finished();
}

float Tween::duration() const {
    TweenCore* c = core();
    return c ? c->duration : 0;
}

// ---------------------------------------------------------------- sequences

namespace {

// Null when the id is unknown or belongs to a plain tween; the Sequence methods then do nothing.
SequenceCore* sequenceCore(std::uint64_t id) { return dynamic_cast<SequenceCore*>(TweenManager::instance().find(id)); }

// The child leaves the manager's top level; its handle keeps working.
std::unique_ptr<TweenCore> adopt(const Tween& t, const SequenceCore& seq) {
    // A sequence added to itself would become its own owner. Callers skip the null.
    if (t.id() == seq.id) return nullptr;
    return TweenManager::instance().release(t.id());
}

std::unique_ptr<TweenCore> callback(std::function<void()> fn) {
    auto c = std::make_unique<CallbackCore>(std::move(fn));
    // A callback goes straight into the sequence, not through the manager, so no handle refers to
    // it.
    c->id = 0;
    return c;
}

}  // namespace

// The child starts at the current end and its delay counts as length. In a 1 s sequence, a tween
// of 0.5 s with 0.2 s delay is placed at 1 and moves the end to 1.7.
Sequence& Sequence::append(Tween t) {
    if (SequenceCore* s = sequenceCore(id_))
        if (auto c = adopt(t, *s)) s->append(std::move(c));
    return *this;
}

// The sequence grows only if this child ends after the current end. A later join() still refers to
// the last appended child, not to this one.
Sequence& Sequence::insert(float at, Tween t) {
    if (SequenceCore* s = sequenceCore(id_))
        if (auto c = adopt(t, *s)) s->place(std::move(c), at < 0 ? 0 : at);
    return *this;
}

Sequence& Sequence::prepend(Tween t) {
    if (SequenceCore* s = sequenceCore(id_))
        if (auto c = adopt(t, *s)) s->prepend(std::move(c));
    return *this;
}

// Before anything is appended, the start time is 0 plus any time prepended so far.
Sequence& Sequence::join(Tween t) {
    if (SequenceCore* s = sequenceCore(id_))
        if (auto c = adopt(t, *s)) s->join(std::move(c));
    return *this;
}

// No child is created; only the end moves, so the next append() starts after the gap. A negative
// gap counts as 0, since it would pull the end back over existing children.
Sequence& Sequence::appendInterval(float seconds) {
    if (SequenceCore* s = sequenceCore(id_)) s->extend(seconds < 0 ? 0 : seconds);
    return *this;
}

Sequence& Sequence::prependInterval(float seconds) {
    if (SequenceCore* s = sequenceCore(id_)) s->shift(seconds < 0 ? 0 : seconds);
    return *this;
}

// Uses place() instead of append() so that the last append time stays put: a join() after the
// callback still lines up with the last appended tween.
Sequence& Sequence::appendCallback(std::function<void()> fn) {
    if (SequenceCore* s = sequenceCore(id_)) s->place(callback(std::move(fn)), s->duration);
    return *this;
}

// Having no length, it goes in at 0 without shifting the other children.
Sequence& Sequence::prependCallback(std::function<void()> fn) {
    if (SequenceCore* s = sequenceCore(id_)) s->place(callback(std::move(fn)), 0);
    return *this;
}

// A time past the end lengthens the sequence: 3 in a 2 s sequence makes it last 3 s.
Sequence& Sequence::insertCallback(float at, std::function<void()> fn) {
    if (SequenceCore* s = sequenceCore(id_)) s->place(callback(std::move(fn)), at < 0 ? 0 : at);
    return *this;
}

// ---------------------------------------------------------------- factories

namespace tween {
namespace {

// A negative duration becomes 0, and such a tween goes straight to progress 1 once its delay is
// over. Without a target, the tween lasts until it completes or is killed.
Tween start(std::unique_ptr<TweenCore> t, const Node* target, float duration) {
    t->duration = duration < 0 ? 0 : duration;
    if (target) {
        t->target = NodeHandle(target);
        t->hasTarget = true;
    }
    return Tween(TweenManager::instance().add(std::move(t)));
}

Tween vec(Node& n, VecTween::Get get, VecTween::Set set, Vec2 to, bool relative, float d) {
    return start(std::make_unique<VecTween>(get, set, to, relative), &n, d);
}

Tween scalar(Node& n, FloatTween::Get get, FloatTween::Set set, float to, bool relative, float d) {
    return start(std::make_unique<FloatTween>(get, set, to, relative), &n, d);
}

Vec2 getPosition(const Node& n) { return n.position(); }
void setPosition(Node& n, Vec2 v) { n.setPosition(v); }

}  // namespace

Tween moveTo(Node& n, Vec2 to, float d) { return vec(n, getPosition, setPosition, to, false, d); }

// The delta is added to the position found when the tween starts, so two in a row add up: from x =
// 5, two moves by 10 reach 15, then 25.
Tween moveBy(Node& n, Vec2 delta, float d) { return vec(n, getPosition, setPosition, delta, true, d); }

// The setter reads the other coordinate afresh on each step, so moveXTo and moveYTo can run on one
// node together, whereas moveTo writes both.
Tween moveXTo(Node& n, float x, float d) {
    return scalar(
        n, [](const Node& m, float& v) { v = m.position().x; return true; },
        [](Node& m, float v) { m.setPosition({v, m.position().y}); }, x, false, d);
}

Tween moveYTo(Node& n, float y, float d) {
    return scalar(
        n, [](const Node& m, float& v) { v = m.position().y; return true; },
        [](Node& m, float v) { m.setPosition({m.position().x, v}); }, y, false, d);
}

Tween worldMoveTo(Node& n, Vec2 to, float d) {
    return vec(
        n, [](const Node& m) { return m.worldPosition(); }, [](Node& m, Vec2 v) { m.setWorldPosition(v); }, to, false, d);
}

Tween anchorMoveTo(Node& n, Vec2 to, float d) {
    return vec(
        n, [](const Node& m) { return m.anchoredPosition(); }, [](Node& m, Vec2 v) { m.setAnchoredPosition(v); }, to, false, d);
}

Tween scaleTo(Node& n, Vec2 to, float d) {
    return vec(
        n, [](const Node& m) { return m.scale(); }, [](Node& m, Vec2 v) { m.setScale(v); }, to, false, d);
}

Tween scaleTo(Node& n, float to, float d) { return scaleTo(n, Vec2{to, to}, d); }

Tween sizeTo(Node& n, Vec2 to, float d) {
    return vec(
        n, [](const Node& m) { return m.size(); }, [](Node& m, Vec2 v) { m.setSize(v); }, to, false, d);
}

namespace {
// Float getters return whether there is something to animate; a node's rotation is there in any
// case.
bool getRotation(const Node& m, float& v) {
    v = m.rotation();
    return true;
}
void setRotation(Node& m, float v) { m.setRotation(v); }
}  // namespace

// Interpolates the plain numbers and does not look for the shorter way round: from 350 to 10 it
// turns back through 340 degrees.
Tween rotateTo(Node& n, float degrees, float d) { return scalar(n, getRotation, setRotation, degrees, false, d); }

Tween rotateBy(Node& n, float degrees, float d) { return scalar(n, getRotation, setRotation, degrees, true, d); }

Tween jumpTo(Node& n, Vec2 to, float power, int jumps, float d) { return start(std::make_unique<JumpTween>(to, power, jumps), &n, d); }

Tween pathTo(Node& n, std::vector<Vec2> points, float d) { return start(std::make_unique<PathTween>(std::move(points)), &n, d); }

Tween colorTo(Node& n, Color to, float d) { return start(std::make_unique<ColorTween>(to), &n, d); }

Tween fadeTo(Node& n, float alpha, float d) {
    return scalar(
        n,
        [](const Node& m, float& v) {
            // False makes begin() fail, so the tween is killed without running onStart or
            // onComplete. The setter checks again because the graphic may go away in mid-run.
            if (!m.graphic()) return false;
            v = m.graphic()->alpha();
            return true;
        },
        [](Node& m, float v) {
            if (m.graphic()) m.graphic()->setAlpha(v);
        },
        alpha, false, d);
}

Tween groupFadeTo(Node& n, float alpha, float d) {
    return scalar(
        n,
        [](const Node& m, float& v) {
            if (!m.alphaGroup()) return false;
            v = m.alphaGroup()->alpha();
            return true;
        },
        [](Node& m, float v) {
            if (m.alphaGroup()) m.alphaGroup()->setAlpha(v);
        },
        alpha, false, d);
}

Tween fillTo(Node& n, float amount, float d) {
    return scalar(
        n,
        [](const Node& m, float& v) {
            auto* img = m.get<Image>();
            if (!img) return false;
            v = img->fillAmount();
            return true;
        },
        [](Node& m, float v) {
            if (auto* img = m.get<Image>()) img->setFillAmount(v);
        },
        amount, false, d);
}

// No node limits its life, so whatever the setter captures must outlast the tween, unless
// setTarget() ties it to a node.
Tween value(float from, float to, float d, std::function<void(float)> setter) {
    return start(std::make_unique<ValueTween>(from, to, std::move(setter)), nullptr, d);
}

Tween valueInt(int from, int to, float d, std::function<void(int)> setter) {
    return start(std::make_unique<IntValueTween>(from, to, std::move(setter)), nullptr, d);
}

// The wait is the duration, not the delay, and the function is the completion callback. Killing
// with complete set therefore calls it at once, while a plain kill drops it.
Tween delayedCall(float seconds, std::function<void()> fn) {
    auto t = std::make_unique<TweenCore>();
    t->curve = Ease::Linear;
    t->onComplete = std::move(fn);
    return start(std::move(t), nullptr, seconds);
}

// Skips start() because the length grows from 0 as children are placed. If still empty at its
// first step, it completes there.
Sequence sequence() { return Sequence(TweenManager::instance().add(std::make_unique<SequenceCore>())); }

int kill(const Node& n, bool complete) { return TweenManager::instance().killTarget(NodeHandle(n), complete); }

int killTag(const std::string& tag, bool complete) { return TweenManager::instance().killTag(tag, complete); }

bool isTweening(const Node& n) { return TweenManager::instance().hasTarget(NodeHandle(n)); }

}  // namespace tween
}  // namespace engine

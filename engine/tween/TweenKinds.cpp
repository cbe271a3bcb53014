/*
 * Defines how each kind of tween takes its start values and shows a progress. Node tweens look
 * their target up through the handle on every call, as it may vanish between steps; value tweens
 * just pass numbers to a setter.
 */
#include "engine/tween/TweenKinds.h"

#include <cmath>

#include "engine/scene/Graphic.h"
#include "engine/scene/Node.h"

namespace engine {

bool VecTween::begin() {
    Node* n = target.get();
    if (!n) return false;
    from_ = get_(*n);
    // Fixed once here, so a relative move does not pile up over loops.
    end_ = relative_ ? from_ + to_ : to_;
    return true;
}

void VecTween::apply(float p) {
    if (Node* n = target.get()) set_(*n, lerp(from_, end_, p));
}

bool FloatTween::begin() {
    Node* n = target.get();
    if (!n || !get_(*n, from_)) return false;
    end_ = relative_ ? from_ + to_ : to_;
    return true;
}

void FloatTween::apply(float p) {
    if (Node* n = target.get()) set_(*n, from_ + (end_ - from_) * p);
}

bool ColorTween::begin() {
    Node* n = target.get();
    if (!n || !n->graphic()) return false;
    from_ = n->graphic()->color();
    return true;
}

void ColorTween::apply(float p) {
    if (Node* n = target.get(); n && n->graphic()) n->graphic()->setColor(lerp(from_, to_, p));
}

bool JumpTween::begin() {
    Node* n = target.get();
    if (!n) return false;
    from_ = n->position();
    return true;
}

void JumpTween::apply(float p) {
    Node* n = target.get();
    if (!n) return;
    // Each hop is a parabola of height power_ over its share of the way.
    float hops = p * static_cast<float>(jumps_);
    float within = hops - std::floor(hops);
    // An overshooting curve gives p above 1, which would otherwise begin another hop.
    if (p >= 1) within = 0;
    // Peaks at power_ when within is 0.5: with two jumps, that is p = 0.25 and 0.75.
    float lift = 4 * power_ * within * (1 - within);
    n->setPosition(lerp(from_, to_, p) + Vec2{0, lift});
}

bool PathTween::begin() {
    Node* n = target.get();
    if (!n) return false;
    // The path begins where the node stands. This alters points_, so begin() must run only once
    // per tween.
    points_.insert(points_.begin(), n->position());
    lengths_.assign(1, 0);
    for (std::size_t i = 1; i < points_.size(); ++i) lengths_.push_back(lengths_.back() + (points_[i] - points_[i - 1]).length());
    return true;
}

void PathTween::apply(float p) {
    Node* n = target.get();
    if (!n || points_.empty()) return;
    float total = lengths_.back();
    if (total <= 0 || points_.size() == 1) {
        n->setPosition(points_.back());
        return;
    }
    // With lengths 0, 3, 7 and p = 0.5, d is 3.5, which lies 0.125 into the second segment.
    float d = p * total;
    std::size_t i = 1;
    while (i + 1 < points_.size() && lengths_[i] < d) ++i;
    float seg = lengths_[i] - lengths_[i - 1];
    // Repeated points give a segment of no length, which must not be divided by.
    float t = seg > 0 ? (d - lengths_[i - 1]) / seg : 1;
    n->setPosition(lerp(points_[i - 1], points_[i], t));
}

void ValueTween::apply(float p) {
    if (set_) set_(from_ + (to_ - from_) * p);
}

void IntValueTween::apply(float p) {
    int v = static_cast<int>(std::lround(static_cast<double>(from_) + static_cast<double>(to_ - from_) * p));
    // shown_ lets the first value through whatever last_ holds.
    if (shown_ && v == last_) return;
    shown_ = true;
    last_ = v;
    if (set_) set_(v);
}

}  // namespace engine

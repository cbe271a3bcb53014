/*
 * Moves a content node inside the viewport by shifting its position, with each path ending in
 * moveContent, which clamps, stops the speed at a bound and raises onValueChanged. A drag sets the
 * position from the press point, while update measures the resulting speed and, after release,
 * uses it to glide. Bounds are worked out from the content's left and top edges, so they hold for
 * any pivot. Without a content node the methods do nothing or return defaults.
 */
#include "engine/scene/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {

// The content's edges in the viewport's space.
struct Edges {
    float left, top, width, height;
};

// pos is where the content's pivot lies. For a 400 x 1000 content at scale 1 with pivot (0.5, 0.5)
// and pos (0, 0), left is -200 and top is 500. Rotation is not taken into account.
Edges edgesOf(const Node& content, Vec2 pos) {
    Vec2 s = content.size();
    Vec2 sc = content.scale();
    float w = s.x * sc.x, h = s.y * sc.y;
    return {pos.x - content.pivot().x * w, pos.y + (1 - content.pivot().y) * h, w, h};
}

}  // namespace

void ScrollView::awake() {
    node().setClipChildren(true);
    if (Node* c = contentNode()) prevContent_ = c->position();
}

bool ScrollView::handles(PointerKind k) const { return k != PointerKind::Up && k != PointerKind::Click; }

Vec2 ScrollView::scrollRange() const {
    const Node* c = contentNode();
    if (!c) return {};
    Edges e = edgesOf(*c, c->position());
    Rect view = node().localRect();
    return {std::max(0.0f, e.width - view.w), std::max(0.0f, e.height - view.h)};
}

// Keeps the content's left and top edges between "showing its start" and
// "showing its end"; content smaller than the view rests at its start.
Vec2 ScrollView::clampContent(Vec2 pos) const {
    const Node* c = contentNode();
    if (!c) return pos;
    Rect view = node().localRect();
    Vec2 range = scrollRange();
    Edges e = edgesOf(*c, pos);
    float viewTop = view.y + view.h;
    if (horizontal_) {
        float left = std::clamp(e.left, view.x - range.x, view.x);
        pos.x += left - e.left;
    }
    if (vertical_) {
        // With the view's top at 300, height 600 and content height 1000, range.y is 400 and top
        // may lie from 300 (start) to 700 (end). A top of 750 moves pos.y down by 50.
        float top = std::clamp(e.top, viewTop, viewTop + range.y);
        pos.y += top - e.top;
    }
    return pos;
}

void ScrollView::moveContent(Vec2 pos) {
    Node* c = contentNode();
    if (!c) return;
    Vec2 clamped = clampContent(pos);
    // Only the axis that hit its bound loses its speed; the other one glides on.
    if (clamped.x != pos.x) velocity_.x = 0;
    if (clamped.y != pos.y) velocity_.y = 0;
    if (clamped == c->position()) return;
    c->setPosition(clamped);
    onValueChanged.emit(normalizedPosition());
}

Vec2 ScrollView::normalizedPosition() const {
    const Node* c = contentNode();
    if (!c) return {0, 1};
    Rect view = node().localRect();
    Vec2 range = scrollRange();
    Edges e = edgesOf(*c, c->position());
    float x = range.x > 0 ? (view.x - e.left) / range.x : 0;
    // y runs against the edge: a top of 300 gives 1, 500 gives 0.5 and 700 gives 0, for a view top
    // of 300 and a range of 400.
    float y = range.y > 0 ? 1 - (e.top - (view.y + view.h)) / range.y : 1;
    return {std::clamp(x, 0.0f, 1.0f), std::clamp(y, 0.0f, 1.0f)};
}

void ScrollView::setNormalizedPosition(Vec2 p) {
    Node* c = contentNode();
    if (!c) return;
    Rect view = node().localRect();
    Vec2 range = scrollRange();
    Edges e = edgesOf(*c, c->position());
    Vec2 pos = c->position();
    if (horizontal_) pos.x += (view.x - std::clamp(p.x, 0.0f, 1.0f) * range.x) - e.left;
    if (vertical_) pos.y += (view.y + view.h + (1 - std::clamp(p.y, 0.0f, 1.0f)) * range.y) - e.top;
    stopMovement();
    moveContent(pos);
}

void ScrollView::onBeginDrag(const PointerEvent& e) {
    Node* c = contentNode();
    if (!c) return;
    dragging_ = true;
    velocity_ = {};
    dragStartContent_ = c->position();
    dragStartPointer_ = node().worldToLocal(e.pressPosition);  // the content follows the finger from where it went down
    prevContent_ = c->position();
}

void ScrollView::onDrag(const PointerEvent& e) {
    if (!dragging_) return;
    Vec2 d = node().worldToLocal(e.position) - dragStartPointer_;
    if (!horizontal_) d.x = 0;
    if (!vertical_) d.y = 0;
    // Placed from the whole offset since the press, not from event deltas, so after an overshoot
    // past a bound the content meets the finger again at the same spot.
    moveContent(dragStartContent_ + d);
}

void ScrollView::onEndDrag(const PointerEvent&) {
    dragging_ = false;
    if (!inertia_) velocity_ = {};
}

void ScrollView::update(float dt) {
    Node* c = contentNode();
    if (!c || dt <= 0) return;
    if (dragging_) {
        // Smoothed speed of the content under the finger, for the glide after release.
        Vec2 v = (c->position() - prevContent_) / dt;
        // The weight grows with dt: about 0.17 at 60 frames a second, and 1 from 0.1 seconds on,
        // where the latest speed replaces the old one.
        velocity_ = lerp(velocity_, v, std::min(1.0f, dt * 10));
    } else if (velocity_.x != 0 || velocity_.y != 0) {
        // The power makes the slowdown independent of frame rate: at 0.135, a speed of 1000 falls
        // to 135 after one second however it is divided into frames.
        velocity_ = velocity_ * std::pow(deceleration_, dt);
        if (velocity_.length() < 1) velocity_ = {};
        moveContent(c->position() + velocity_ * dt);
    }
    prevContent_ = c->position();
}

}  // namespace engine

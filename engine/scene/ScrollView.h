#pragma once
// Scrolls its content node by dragging, vertically or horizontally, inside
// its own rectangle (the viewport, which clips its children). The content
// stays within bounds: its edge never moves past the viewport's edge. After
// a drag the content glides on and slows down.
#include "engine/core/Event.h"
#include "engine/scene/NodeHandle.h"
#include "engine/scene/PointerReceiver.h"

namespace engine {

class ScrollView : public PointerReceiver {
public:
    Event<Vec2> onValueChanged;  // normalised position after each move

    void setContent(NodeHandle content) { content_ = content; }
    NodeHandle content() const { return content_; }
    bool vertical() const { return vertical_; }
    void setVertical(bool on) { vertical_ = on; }
    bool horizontal() const { return horizontal_; }
    void setHorizontal(bool on) { horizontal_ = on; }
    bool inertia() const { return inertia_; }
    void setInertia(bool on) { inertia_ = on; }
    // Fraction of the glide speed kept after one second.
    void setDecelerationRate(float r) { deceleration_ = r; }

    // 0..1 in each axis: x 0 shows the left end, y 1 shows the top end.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 p);
    void stopMovement() { velocity_ = {}; }
    Vec2 velocity() const { return velocity_; }

    void awake() override;
    void update(float dt) override;
    bool handles(PointerKind k) const override;
    void onPointerDown(const PointerEvent&) override { stopMovement(); }
    void onBeginDrag(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onEndDrag(const PointerEvent& e) override;

private:
    Node* contentNode() const { return content_.get(); }
    // How far the content may move from where it shows its start, per axis.
    Vec2 scrollRange() const;
    Vec2 clampContent(Vec2 pos) const;
    void moveContent(Vec2 pos);

    NodeHandle content_;
    bool vertical_ = true;
    bool horizontal_ = false;
    bool inertia_ = true;
    bool dragging_ = false;
    float deceleration_ = 0.135f;
    Vec2 velocity_{};
    Vec2 dragStartContent_{};
    Vec2 dragStartPointer_{};
    Vec2 prevContent_{};
};

}  // namespace engine

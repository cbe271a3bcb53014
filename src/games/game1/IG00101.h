#pragma once
// What the game-1 model's block pool needs of a board block view. The real
// view (G00101) implements it; tests use a fake.
#include "engine/scene/NodeHandle.h"

namespace td {

class IG00101 {
public:
    virtual ~IG00101() = default;

    // The view's node: the pool keeps this handle, never the view itself.
    virtual engine::NodeHandle Handle() const = 0;
    // The view on the node a handle names; null once that node is gone.
    static IG00101* FromHandle(const engine::NodeHandle& node);

    virtual void SetActive(bool active) = 0;
    // Index, number, cell position, scale 1, one tap handler, fully opaque.
    virtual void Init(int number, int idx) = 0;
    // Re-parents the view under parent, keeping its local placement.
    virtual void AttachTo(const engine::NodeHandle& parent) = 0;
    virtual void StopMoves() = 0;  // stops the animations running on the view
    virtual void RemoveClick() = 0;
    virtual void StopFade() = 0;
};

}  // namespace td

#pragma once
// What the game-2 model's tile pool needs of a tile view. The real view
// (G00201) implements it; tests use a fake.
#include "engine/scene/NodeHandle.h"

namespace td {

class IG00201 {
public:
    virtual ~IG00201() = default;

    // The view's node: the pool keeps this handle, never the view itself.
    virtual engine::NodeHandle Handle() const = 0;
    // The view on the node a handle names; null once that node is gone.
    static IG00201* FromHandle(const engine::NodeHandle& node);

    virtual void SetActive(bool active) = 0;
    // Index, number, cell position, scale 1; adds no tap handler.
    virtual void Init(int number, int idx) = 0;
    // Re-parents the tile under parent, keeping its local placement.
    virtual void AttachTo(const engine::NodeHandle& parent) = 0;
    virtual void StopMoves() = 0;  // stops the tile's position animations
};

}  // namespace td

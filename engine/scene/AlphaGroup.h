#pragma once
// Multiplies the alpha of everything drawn in its node's subtree; can make
// the subtree ignore touches (blocksRaycasts off) or its buttons and toggles
// unresponsive (interactable off).
#include "engine/scene/Behaviour.h"

namespace engine {

class AlphaGroup : public Behaviour {
public:
    explicit AlphaGroup(float alpha = 1) : alpha_(alpha) {}
    float alpha() const { return alpha_; }
    void setAlpha(float a) { alpha_ = a < 0 ? 0 : (a > 1 ? 1 : a); }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }

private:
    float alpha_;
    bool blocksRaycasts_ = true;
    bool interactable_ = true;
};

}  // namespace engine

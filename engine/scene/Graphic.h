#pragma once
// Something the renderer draws for a node: a tinted, possibly transparent
// shape. A graphic with raycastTarget takes touches over its rectangle.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Geometry.h"

namespace engine {

class Graphic : public Behaviour {
public:
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void setAlpha(float a) { color_.a = a; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

protected:
    explicit Graphic(bool raycastTarget) : raycastTarget_(raycastTarget) {}

private:
    Color color_ = Color::white();
    bool raycastTarget_;
};

}  // namespace engine

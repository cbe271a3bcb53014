#pragma once
// A burst of small square particles flying out from the node's centre,
// slowing, falling and fading over their lifetime. play() starts a new
// burst (particles of an earlier one fly on).
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Geometry.h"

namespace engine {

class ParticleBurst : public Behaviour {
public:
    struct Particle {
        Vec2 position;  // in the node's space
        Vec2 velocity;
        float age = 0;
        float life = 1;
        float size = 10;
        float spin = 0;
        float rotation = 0;
    };

    Color startColor() const { return startColor_; }
    void setStartColor(Color c) { startColor_ = c; }
    int count = 24;
    float lifetime = 0.8f;
    float speedMin = 250;
    float speedMax = 650;
    float sizeMin = 8;
    float sizeMax = 18;
    float gravity = -900;  // design units per second squared (negative: down)
    bool playOnAwake = false;

    void play();
    void clear() { particles_.clear(); }
    bool playing() const { return !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Alpha of a particle at its age (fades over its second half).
    static float fade(const Particle& p);

    void awake() override;
    void update(float dt) override;

private:
    Color startColor_ = Color::white();
    std::vector<Particle> particles_;
};

}  // namespace engine

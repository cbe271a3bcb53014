#include "engine/scene/ParticleBurst.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace engine {
namespace {

// Effects draw from their own source so that playing one never changes the
// sequence of the game's seeded random numbers.
std::minstd_rand& effectRandom() {
    static std::minstd_rand r(12345);
    return r;
}

float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, std::max(lo, hi))(effectRandom()); }

}  // namespace

void ParticleBurst::play() {
    for (int i = 0; i < count; ++i) {
        float angle = uniform(0, 6.2831853f);
        float speed = uniform(speedMin, speedMax);
        Particle p;
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.life = lifetime * uniform(0.7f, 1.0f);
        p.size = uniform(sizeMin, sizeMax);
        p.spin = uniform(-360, 360);
        particles_.push_back(p);
    }
}

float ParticleBurst::fade(const Particle& p) {
    float half = p.life / 2;
    if (p.age <= half) return 1;
    return std::clamp(1 - (p.age - half) / half, 0.0f, 1.0f);
}

void ParticleBurst::awake() {
    if (playOnAwake) play();
}

void ParticleBurst::update(float dt) {
    float drag = std::pow(0.1f, dt);  // loses 90% of its speed a second
    for (Particle& p : particles_) {
        p.velocity = p.velocity * drag;
        p.velocity.y += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
        p.age += dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

}  // namespace engine

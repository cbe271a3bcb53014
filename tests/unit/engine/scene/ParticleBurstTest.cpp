/*
 * Checks that a particle burst emits the set count, moves, fades and ends, and that it can start
 * by itself on awake.
 */
#include "engine/scene/ParticleBurst.h"

#include "SceneFixture.h"

namespace engine::testing {
namespace {

using ParticleBurstTest = SceneTest;

TEST_F(ParticleBurstTest, BurstFliesFadesAndEnds) {
    auto& burst = scene.root().addChild("fx").add<ParticleBurst>();
    burst.count = 12;
    burst.lifetime = 0.5f;
    burst.setStartColor(Color{1, 0.5f, 0, 1});
    burst.play();
    ASSERT_EQ(burst.particles().size(), 12u);
    // A fifth of the 0.5 s lifetime, so the particles have moved but not begun to fade.
    frame(0.1f);
    for (const auto& p : burst.particles()) {
        EXPECT_GT(p.position.length(), 0);
        EXPECT_EQ(ParticleBurst::fade(p), 1);  // full until half its life
    }
    burst.play();  // a second burst joins the first
    EXPECT_EQ(burst.particles().size(), 24u);
    // 60 frames last one second, twice the lifetime, so both bursts have run out.
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_FALSE(burst.playing());
}

TEST_F(ParticleBurstTest, PlayOnAwake) {
    Node& fx = scene.root().addChild("fx");
    // Kept inactive so that playOnAwake can be set before awake reads it.
    fx.setActive(false);
    auto& burst = fx.add<ParticleBurst>();
    burst.playOnAwake = true;
    EXPECT_FALSE(burst.playing());
    fx.setActive(true);
    EXPECT_TRUE(burst.playing());
}

}  // namespace
}  // namespace engine::testing

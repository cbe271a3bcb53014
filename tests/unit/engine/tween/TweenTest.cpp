/*
 * Feeds tweens hand-made time steps and checks node values, callback order and what is left
 * running. A tween call registers work with the one shared TweenManager, and nothing moves until
 * step() advances that manager and then ends the scene's frame. Because the manager outlives a
 * single test, the fixture clears it before and after. Callbacks capture test locals by reference,
 * so tweens still pending when a test body ends must not be stepped again.
 */
#include "engine/tween/Tween.h"

#include <gmock/gmock.h>

#include "engine/scene/AlphaGroup.h"
#include "engine/scene/Image.h"
#include "engine/tween/TweenManager.h"
#include "unit/engine/tween/TweenFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// Inherits the scene, the log and step(); run() is for tests that only care about the outcome
// after some time.
class TweenTest : public TweenFixture {
protected:
    // Steps of 0.1 s, for `seconds`.
    void run(float seconds) {
        // Adding 0.5 rounds to the nearest step count, so 0.9 s gives 9 steps even if the float
        // product falls just under 9.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) step(0.1f);
    }
    // Adds a new child on every call, so keep the returned reference instead of calling again for
    // the same node.
    Node& node(const char* name = "n") { return scene.root().addChild(name); }
};

TEST_F(TweenTest, MoveTakesStartValueWhenItStartsAfterItsDelay) {
    Node& n = node();
    tween::moveTo(n, {100, 0}, 1).ease(Ease::Linear).delay(0.5f);
    step(0.2f);
    n.setPosition({50, 0});  // moved during the delay: the tween starts from here
    step(0.3f);
    EXPECT_FLOAT_EQ(n.position().x, 50);
    // The steps of 0.2 and 0.3 used up the delay exactly, so this is half of the 1 s move: 50 +
    // 0.5 * (100 - 50) = 75.
    step(0.5f);
    EXPECT_FLOAT_EQ(n.position().x, 75);
    step(0.5f);
    EXPECT_FLOAT_EQ(n.position().x, 100);
    EXPECT_FALSE(tween::isTweening(n));
}

TEST_F(TweenTest, CallbacksRunOnceInOrderAndHandleGoesQuiet) {
    Node& n = node();
    Tween t = tween::scaleTo(n, 2, 0.3f);
    t.onStart([&] { log.push_back("start"); }).onComplete([&] { log.push_back("complete"); });
    EXPECT_TRUE(t.active());
    // Ten steps for a 0.3 s tween: the spare ones would show a callback firing twice.
    run(1);
    EXPECT_THAT(log, ElementsAre("start", "complete"));
    EXPECT_FALSE(t.active());
    t.ease(Ease::InBack).kill(true);  // harmless on a finished tween
    EXPECT_EQ(n.scale(), Vec2(2, 2));
}

TEST_F(TweenTest, DefaultCurveIsOutQuad) {
    Node& n = node();
    tween::moveTo(n, {100, 0}, 1);
    step(0.5f);
    // Out-quad at half time is 1 - (1 - 0.5)^2 = 0.75, where a linear curve would give 50.
    EXPECT_FLOAT_EQ(n.position().x, 75);
}

struct LoopCase {
    const char* name;
    LoopType type;
    float at;
    float expected;
};

class LoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

// One large step has to carry the tween across whole loops. At 1.25 s the second loop is a quarter
// done: Restart gives 25, Yoyo runs backwards and gives 100 - 25 = 75. Three Yoyo loops end on a
// forward pass, so the final value is 100, also when the step overshoots to 5 s.
TEST_P(LoopTest, PositionWithinLoops) {
    Node& n = node();
    int done = 0;
    tween::moveXTo(n, 100, 1).ease(Ease::Linear).setLoops(3, GetParam().type).onComplete([&] { ++done; });
    step(GetParam().at);
    EXPECT_NEAR(n.position().x, GetParam().expected, 1e-3f);
    // Three loops of 1 s complete at 3 s, and a step past the end still reports completion once.
    EXPECT_EQ(done, GetParam().at >= 3 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Loops, LoopTest,
                         ::testing::Values(LoopCase{"restart_mid_second", LoopType::Restart, 1.25f, 25},
                                           LoopCase{"yoyo_mid_second", LoopType::Yoyo, 1.25f, 75},
                                           LoopCase{"restart_end", LoopType::Restart, 3, 100},
                                           LoopCase{"yoyo_end", LoopType::Yoyo, 5, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    Node& n = node();
    int done = 0;
    tween::rotateBy(n, 360, 0.5f).ease(Ease::Linear).setLoops(-1).onComplete([&] { ++done; });
    run(10);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(tween::isTweening(n));
    // Completing an endless tween by hand puts it at the end of a loop and runs onComplete; the
    // return value is the number of tweens stopped.
    EXPECT_EQ(tween::kill(n, true), 1);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(n.rotation(), 360, 1e-3f);
}

TEST_F(TweenTest, KillWithAndWithoutCompletion) {
    Node& a = node("a");
    Node& b = node("b");
    tween::moveTo(a, {100, 0}, 1).onComplete([&] { log.push_back("a"); });
    tween::moveTo(b, {100, 0}, 1).onComplete([&] { log.push_back("b"); });
    Node& other = node("other");
    tween::moveTo(other, {100, 0}, 1);
    step(0.5f);
    // Remembers where the plain kill leaves a, since it must neither jump to the end nor move on
    // during the later run().
    float aAt = a.position().x;

    EXPECT_EQ(tween::kill(a), 1);
    EXPECT_EQ(tween::kill(b, true), 1);
    EXPECT_THAT(log, ElementsAre("b"));
    EXPECT_EQ(b.position().x, 100);
    run(1);
    EXPECT_EQ(a.position().x, aAt);
    EXPECT_THAT(log, ElementsAre("b"));
    EXPECT_EQ(other.position().x, 100);  // only the named target's tweens stop
}

TEST_F(TweenTest, KillCompletingATweenThatHasNotStartedRunsItsStartFirst) {
    Node& n = node();
    tween::fadeTo(n, 0, 1).delay(5).onStart([&] { log.push_back("start"); }).onComplete([&] { log.push_back("done"); });
    // The Image is added after fadeTo() was called, so the fade has to find it when it starts,
    // which here is inside kill().
    n.add<Image>();
    tween::kill(n, true);
    EXPECT_THAT(log, ElementsAre("start", "done"));
    EXPECT_EQ(n.get<Image>()->alpha(), 0);
}

// Covers both a tween in motion and one still waiting out its delay. After destroy() the node may
// be gone with the next end of frame, so n is not used again.
TEST_F(TweenTest, DestroyedTargetDropsTweenWithoutCallbacks) {
    Node& n = node();
    tween::moveTo(n, {10, 10}, 1).onComplete([&] { log.push_back("complete"); });
    tween::moveTo(n, {10, 10}, 1).delay(2).onStart([&] { log.push_back("start"); });
    step(0.5f);
    n.destroy();
    run(3);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(TweenManager::instance().count(), 0u);
}

TEST_F(TweenTest, TweenOfAMissingWidgetIsDropped) {
    Node& n = node();
    tween::groupFadeTo(n, 0, 1).onComplete([&] { log.push_back("complete"); });
    run(2);
    EXPECT_TRUE(log.empty());
    // The same call works once the widget exists, so the earlier drop leaves nothing behind that
    // blocks the node.
    auto& g = n.add<AlphaGroup>();
    tween::groupFadeTo(n, 0.25f, 1);
    run(2);
    EXPECT_FLOAT_EQ(g.alpha(), 0.25f);
}

TEST_F(TweenTest, TweenCreatedInACallbackStartsOnTheNextStep) {
    Node& n = node();
    tween::moveXTo(n, 10, 0.1f).onComplete([&] {
        tween::moveXTo(n, 20, 1).ease(Ease::Linear);
    });
    step(0.1f);
    EXPECT_FLOAT_EQ(n.position().x, 10);
    // Had the new tween shared the step that created it, it would be further along; starting fresh
    // it covers half of 10 to 20, which is 15.
    step(0.5f);
    EXPECT_FLOAT_EQ(n.position().x, 15);
}

TEST_F(TweenTest, CallbackMayKillItsOwnTargetsOtherTweens) {
    Node& n = node();
    // The kill happens while the manager is in the middle of a step, and it takes in the scale
    // tween that would otherwise finish at 1 s.
    tween::moveXTo(n, 10, 0.1f).onComplete([&] { tween::kill(n); });
    tween::scaleTo(n, 3, 1).onComplete([&] { log.push_back("scale"); });
    run(2);
    EXPECT_TRUE(log.empty());
    EXPECT_LT(n.scale().x, 3);
}

TEST_F(TweenTest, TagsStopGroupsTogether) {
    Node& a = node("a");
    Node& b = node("b");
    tween::moveXTo(a, 10, 1).tag("board");
    tween::moveXTo(b, 10, 1).tag("board");
    // Node b carries tweens of both tags, which shows that killTag() selects by tag and not by
    // target: its x stays at 0 while its y reaches 10.
    tween::moveYTo(b, 10, 1).tag("hud");
    EXPECT_EQ(tween::killTag("board"), 2);
    run(2);
    EXPECT_EQ(a.position().x, 0);
    EXPECT_EQ(b.position(), Vec2(0, 10));
}

TEST_F(TweenTest, ShapesOfMotion) {
    Node& j = node("jump");
    tween::jumpTo(j, {100, 0}, 50, 2, 1).ease(Ease::Linear);
    Node& p = node("path");
    tween::pathTo(p, {{100, 0}, {100, 100}}, 2).ease(Ease::Linear);
    Node& r = node("rot");
    r.setRotation(30);
    tween::rotateBy(r, 90, 1);
    step(0.25f);
    EXPECT_NEAR(j.position().x, 25, 1e-3f);
    // Two hops in 1 s take 0.5 s each, so 0.25 s is the middle of the first one.
    EXPECT_NEAR(j.position().y, 50, 1e-3f);  // top of the first hop
    step(0.75f);
    EXPECT_NEAR(j.position().x, 100, 1e-3f);
    EXPECT_NEAR(j.position().y, 0, 1e-3f);
    EXPECT_NEAR(p.position().x, 100, 1e-3f);  // the first corner, at half way
    EXPECT_NEAR(p.position().y, 0, 1e-3f);
    // rotateBy() adds to the angle at the start: 30 + 90 = 120. It keeps the default curve, so
    // only its end value is checked.
    EXPECT_NEAR(r.rotation(), 120, 1e-3f);
    step(0.5f);
    // At 1.5 of 2 s the path is half way along its second leg, from (100, 0) to (100, 100).
    EXPECT_NEAR(p.position().y, 50, 1e-3f);
}

TEST_F(TweenTest, ValueTweens) {
    std::vector<int> ints;
    float last = -1;
    tween::valueInt(0, 3, 0.3f, [&](int v) { ints.push_back(v); }).ease(Ease::Linear);
    // Still running when the test ends; the fixture's clear() drops it before another step could
    // write to the dead local.
    tween::value(10, 20, 1, [&](float v) { last = v; }).ease(Ease::Linear);
    for (int i = 0; i < 30; ++i) step(1.0f / 60);
    // 0.3 s at 60 steps a second is about 18 steps, yet only four calls arrive: the integer form
    // reports changes, not steps.
    EXPECT_THAT(ints, ElementsAre(0, 1, 2, 3));
    EXPECT_NEAR(last, 15, 1e-3f);
}

TEST_F(TweenTest, DelayedCall) {
    tween::delayedCall(1, [&] { log.push_back("later"); });
    run(0.9f);
    EXPECT_TRUE(log.empty());
    step(0.1f);
    EXPECT_THAT(log, ElementsAre("later"));
}

TEST_F(TweenTest, FillAndColour) {
    Node& n = node();
    auto& img = n.add<Image>(Color{1, 0, 0, 1});
    img.setFillMethod(FillMethod::Radial360);
    tween::fillTo(n, 0, 1).ease(Ease::Linear);
    tween::colorTo(n, Color{0, 0, 1, 0.5f}, 1).ease(Ease::Linear);
    // Both tweens act on one Image at once. Half way, red goes from 1 to 0.5 and alpha from 1 to
    // 0.75, the middle of 1 and 0.5.
    step(0.5f);
    EXPECT_NEAR(img.fillAmount(), 0.5f, 1e-4f);
    EXPECT_NEAR(img.color().r, 0.5f, 1e-4f);
    EXPECT_NEAR(img.color().a, 0.75f, 1e-4f);
}

}  // namespace
}  // namespace engine

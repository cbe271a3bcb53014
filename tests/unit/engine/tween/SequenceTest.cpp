/*
 * Plays sequences of tweens, intervals and callbacks by hand-fed time steps and checks when each
 * child runs. Children and callbacks append marks to a shared log, "A+" for a start and "A-" for a
 * completion, so a single comparison proves both which of them ran and in what order. Node
 * positions taken between steps prove the timing. The later tests kill sequences or destroy their
 * targets midway and check what still runs.
 */
#include <gmock/gmock.h>

#include "engine/tween/Tween.h"
#include "unit/engine/tween/TweenFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class SequenceTest : public TweenFixture {
protected:
    // A linear one-second move of `n` to x, logging its start and end.
    Tween logged(Node& n, float x, const std::string& name, float d = 1) {
        // The name is captured by value because the callbacks run during later steps, when the
        // caller's string may be gone.
        return tween::moveXTo(n, x, d)
            .ease(Ease::Linear)
            .onStart([this, name] { log.push_back(name + "+"); })
            .onComplete([this, name] { log.push_back(name + "-"); });
    }
    std::function<void()> mark(const std::string& s) {
        return [this, s] { log.push_back(s); };
    }

    Node& a = scene.root().addChild("a");
    Node& b = scene.root().addChild("b");
};

TEST_F(SequenceTest, ChildrenSitWhereAppendInsertAndIntervalsPutThem) {
    auto s = tween::sequence();
    s.append(logged(a, 100, "A"));          // 0..1
    s.appendInterval(0.5f);                 // 1..1.5
    s.append(logged(b, 100, "B"));          // 1.5..2.5
    // Placed at an absolute time, 0.25..0.75, so it neither moves the other children nor lengthens
    // the sequence. At 0.5 it is half way from 1 to 2, hence the scale of 1.5 below.
    s.insert(0.25f, tween::scaleTo(b, 2, 0.5f).ease(Ease::Linear));
    s.appendCallback(mark("end"));
    EXPECT_FLOAT_EQ(s.duration(), 2.5f);

    step(0.5f);
    EXPECT_FLOAT_EQ(a.position().x, 50);
    EXPECT_FLOAT_EQ(b.scale().x, 1.5f);
    step(0.75f);  // 1.25: in the interval
    EXPECT_FLOAT_EQ(a.position().x, 100);
    EXPECT_FLOAT_EQ(b.position().x, 0);
    step(0.75f);  // 2.0
    EXPECT_FLOAT_EQ(b.position().x, 50);
    step(0.5f);
    EXPECT_THAT(log, ElementsAre("A+", "A-", "B+", "B-", "end"));
    EXPECT_FALSE(s.active());
}

TEST_F(SequenceTest, PrependAndJoin) {
    auto s = tween::sequence();
    s.append(logged(a, 100, "A"));
    s.join(logged(b, 100, "B"));  // alongside A
    // Each prepend shifts what is already there: A and B move from 0..1 to 1..2, then P takes
    // 0..0.5 and pushes them to 1.5..2.5.
    s.prependInterval(1);
    s.prepend(logged(b, -100, "P", 0.5f));
    s.prependCallback(mark("first"));
    EXPECT_FLOAT_EQ(s.duration(), 2.5f);
    step(0.25f);
    EXPECT_FLOAT_EQ(b.position().x, -50);
    step(1.75f);  // 2.0: A and B half way
    EXPECT_FLOAT_EQ(a.position().x, 50);
    // B starts from where P left the node, not from where it stood when the tween was made: half
    // way from -100 to 100 is 0.
    EXPECT_FLOAT_EQ(b.position().x, 0);
    step(1);
    EXPECT_THAT(log, ElementsAre("first", "P+", "P-", "A+", "B+", "A-", "B-"));
}

TEST_F(SequenceTest, LongFrameStartsRunsAndCompletesEveryPassedChildInTimeOrder) {
    auto s = tween::sequence();
    s.append(logged(a, 100, "A"));
    s.appendCallback(mark("cb"));
    s.append(logged(b, 100, "B"));
    s.insert(0.5f, logged(b, 0, "C", 2));  // 0.5..2.5, ends after B
    s.onComplete(mark("seq"));
    step(10);
    // Though all falls into one frame, the order follows the timeline: A ends at 1, then cb, B
    // runs 1..2, and C, started at 0.5, ends at 2.5.
    EXPECT_THAT(log, ElementsAre("A+", "C+", "A-", "cb", "B+", "B-", "C-", "seq"));
    EXPECT_FLOAT_EQ(a.position().x, 100);
}

TEST_F(SequenceTest, LoopsReplayChildrenAndCallbacksEachTime) {
    int ticks = 0;
    auto s = tween::sequence();
    s.append(tween::moveXTo(a, 100, 1).ease(Ease::Linear));
    s.appendCallback([&] { ++ticks; });
    s.setLoops(3).onComplete(mark("done"));
    // One pass lasts 1 second, so 1.5 is one callback and half of the second pass.
    step(1.5f);
    EXPECT_EQ(ticks, 1);
    EXPECT_FLOAT_EQ(a.position().x, 50);  // back at the start, half way again
    step(5);
    EXPECT_EQ(ticks, 3);
    EXPECT_THAT(log, ElementsAre("done"));
    EXPECT_FLOAT_EQ(a.position().x, 100);
}

TEST_F(SequenceTest, EndlessSequenceSurvivesAStallAndStopsByKill) {
    int ticks = 0;
    auto s = tween::sequence();
    // Nothing in this sequence animates a; setTarget is what lets tween::kill(a) find it.
    s.appendInterval(0.5f).appendCallback([&] { ++ticks; }).setLoops(-1).setTarget(a);
    step(2.25f);
    // 2.25 seconds hold four full passes of 0.5, and the callback runs for each although they fall
    // into one step.
    EXPECT_EQ(ticks, 4);
    tween::kill(a);
    step(5);
    EXPECT_EQ(ticks, 4);
}

TEST_F(SequenceTest, CallbackThatKillsItsSequenceStopsTheRest) {
    auto s = tween::sequence();
    s.append(logged(a, 100, "A"));
    s.appendCallback([&] {
        log.push_back("stop");
        // The kill comes in the middle of a 10 second step, so the rest of that same step must be
        // dropped, not just later ones.
        s.kill();
    });
    s.append(logged(b, 100, "B"));
    s.onComplete(mark("seq"));
    step(10);
    EXPECT_THAT(log, ElementsAre("A+", "A-", "stop"));
    EXPECT_EQ(b.position().x, 0);
}

TEST_F(SequenceTest, KillWithCompletionPlaysTheRestAtOnce) {
    auto s = tween::sequence();
    s.append(logged(a, 100, "A"));
    s.append(logged(b, 100, "B"));
    s.onComplete(mark("seq"));
    step(0.5f);
    // A is half way, so its start is not logged again; it completes, and B is started and
    // completed in turn.
    s.kill(true);
    EXPECT_THAT(log, ElementsAre("A+", "A-", "B+", "B-", "seq"));
    EXPECT_EQ(b.position().x, 100);
}

TEST_F(SequenceTest, KillingANodesTweensStopsItInsideSequencesToo) {
    auto s = tween::sequence();
    s.append(logged(a, 100, "A"));
    s.append(logged(b, 100, "B"));
    s.appendCallback(mark("after"));
    step(0.5f);
    EXPECT_TRUE(tween::isTweening(b));
    // The count includes B although it sits inside a sequence and has not started yet.
    EXPECT_EQ(tween::kill(b), 1);
    EXPECT_FALSE(tween::isTweening(b));
    step(3);
    // Only B is taken out: A finishes and the callback after B still runs.
    EXPECT_THAT(log, ElementsAre("A+", "A-", "after"));
    EXPECT_EQ(b.position().x, 0);
}

TEST_F(SequenceTest, ChildWhoseTargetDiedIsSkippedQuietly) {
    auto s = tween::sequence();
    s.append(logged(a, 100, "A"));
    s.append(logged(b, 100, "B"));
    s.appendCallback(mark("after"));
    step(0.5f);
    b.destroy();
    step(3);
    EXPECT_THAT(log, ElementsAre("A+", "A-", "after"));
}

TEST_F(SequenceTest, SequenceWithDeadTargetIsDroppedWithoutCallbacks) {
    auto s = tween::sequence();
    s.appendInterval(1).appendCallback(mark("cb")).onComplete(mark("seq")).setTarget(a);
    step(0.5f);
    a.destroy();
    step(2);
    EXPECT_TRUE(log.empty());
}

TEST_F(SequenceTest, CallbackThatDestroysTheTargetEndsTheSequenceAtOnce) {
    auto s = tween::sequence();
    // Both callbacks sit at time 0, so the target dies while the step is still working through the
    // sequence; neither the next callback nor onComplete may follow.
    s.appendCallback([&] {
        log.push_back("destroy");
        a.destroy();
    });
    s.appendCallback(mark("after"));
    s.onComplete(mark("seq")).setTarget(a);
    // The same rule for a single tween of zero length: its onStart destroys its own target, so
    // onComplete must not run.
    tween::moveXTo(b, 10, 0).onStart([&] { b.destroy(); }).onComplete(mark("b"));
    step(1);
    EXPECT_THAT(log, ElementsAre("destroy"));
}

TEST_F(SequenceTest, NestedSequenceAndSequenceDelay) {
    auto inner = tween::sequence();
    inner.append(logged(a, 100, "A")).appendCallback(mark("inner"));
    auto outer = tween::sequence();
    // The delay holds back the whole outer sequence: A runs 1..2 and B 2..3, so at 1.5 node a is
    // at 50.
    outer.append(inner).append(logged(b, 100, "B")).delay(1);
    step(1.5f);
    EXPECT_FLOAT_EQ(a.position().x, 50);
    step(2);
    EXPECT_THAT(log, ElementsAre("A+", "A-", "inner", "B+", "B-"));
}

}  // namespace
}  // namespace engine

#include "engine/scene/NodeHandle.h"

#include <functional>

#include "SceneFixture.h"

namespace engine::testing {

using NodeHandleTest = SceneTest;

TEST_F(NodeHandleTest, DestroyEmptiesHandlesOfWholeSubtreeAtOnce) {
    Node& a = scene.root().addChild("a");
    Node& b = a.addChild("b");
    Node& c = b.addChild("c");
    NodeHandle ha(a), hb(b), hc(c);
    ASSERT_EQ(hb.get(), &b);

    a.destroy();
    EXPECT_FALSE(ha);
    EXPECT_FALSE(hb);
    EXPECT_FALSE(hc);
    EXPECT_FALSE(ha.empty());  // it did point at a node once
    EXPECT_EQ(scene.root().childCount(), 0u);
}

TEST_F(NodeHandleTest, ReusedSlotNeverResolvesThroughAnOldHandle) {
    Node& a = scene.root().addChild("a");
    NodeHandle old(a);
    std::uint32_t slot = a.slot();
    a.destroy();
    scene.endFrame();

    // The freed slot is the next one handed out.
    Node& b = scene.root().addChild("b");
    ASSERT_EQ(b.slot(), slot);
    NodeHandle fresh(b);
    EXPECT_EQ(old.get(), nullptr);
    EXPECT_EQ(fresh.get(), &b);
    EXPECT_NE(old, fresh);
}

TEST_F(NodeHandleTest, SlotIsNotReusedBeforeTheSweep) {
    Node& a = scene.root().addChild("a");
    std::uint32_t slot = a.slot();
    a.destroy();
    Node& b = scene.root().addChild("b");
    EXPECT_NE(b.slot(), slot);
    EXPECT_EQ(a.name(), "a");  // memory of a destroyed node stays until the sweep
}

TEST_F(NodeHandleTest, DefaultHandleIsEmpty) {
    NodeHandle h;
    EXPECT_TRUE(h.empty());
    EXPECT_EQ(h.get(), nullptr);
    EXPECT_EQ(NodeHandle(static_cast<Node*>(nullptr)), h);
}

struct Marker : Behaviour {};
struct Other : Behaviour {};

TEST_F(NodeHandleTest, TypedGetFindsTheBehaviourWhileTheNodeLives) {
    Node& a = scene.root().addChild("a");
    Marker& m = a.add<Marker>();
    NodeHandle h(a);
    EXPECT_EQ(h.get<Marker>(), &m);
    EXPECT_EQ(h.get<Other>(), nullptr);
    a.destroy();
    EXPECT_EQ(h.get<Marker>(), nullptr);
    EXPECT_EQ(NodeHandle().get<Marker>(), nullptr);
}

// A callback that outlives its screen (a tween or dialog answer) must not
// reach into the destroyed behaviour.
TEST_F(NodeHandleTest, GuardedCallbackRunsOnlyWhileItsNodeLives) {
    Node& a = scene.root().addChild("a");
    Marker& m = a.add<Marker>();
    int calls = 0;
    std::function<void()> fn = m.guard([&calls] { ++calls; });
    fn();
    EXPECT_EQ(calls, 1);
    a.destroy();
    fn();
    scene.endFrame();
    fn();
    EXPECT_EQ(calls, 1);
}

}  // namespace engine::testing

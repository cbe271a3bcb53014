/*
 * Pins down when a scene calls its behaviours' hooks as nodes are added, switched on and off,
 * destroyed, adopted or loaded. Recorder behaviours append each call to a shared log, and the
 * tests compare that log as an exact sequence, so an extra or reordered call fails too. Awake and
 * enable come at once on an active node, while start and update wait for a frame. Destroyed nodes
 * and removed behaviours drop out of lookups straight away but are freed later.
 */
#include <gmock/gmock.h>

#include "SceneFixture.h"
#include "engine/res/Prefabs.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using LifecycleTest = SceneTest;

// A behaviour that runs a function in its update.
class OnUpdate : public Behaviour {
public:
    // The function receives the behaviour itself, so a test can reach its node without capturing
    // it.
    explicit OnUpdate(std::function<void(OnUpdate&)> fn) : fn_(std::move(fn)) {}
    void update(float) override { fn_(*this); }

private:
    std::function<void(OnUpdate&)> fn_;
};

TEST_F(LifecycleTest, AwakeAndEnableAtAddThenStartBeforeFirstUpdate) {
    scene.root().addChild("n").add<Recorder>(log, "r");
    EXPECT_THAT(log, ElementsAre("r.awake", "r.enable"));
    // Two frames, to show that start runs once while update repeats.
    frame();
    frame();
    EXPECT_THAT(log, ElementsAre("r.awake", "r.enable", "r.start", "r.update", "r.update"));
}

TEST_F(LifecycleTest, InactiveNodeWakesOnFirstActivation) {
    Node& parent = scene.root().addChild("p");
    // Switched off before the child exists, so adding the Recorder below can't wake it.
    parent.setActive(false);
    Node& n = parent.addChild("n");
    n.add<Recorder>(log, "r");
    frame();
    EXPECT_TRUE(log.empty());

    parent.setActive(true);
    EXPECT_THAT(log, ElementsAre("r.awake", "r.enable"));
    // A second round of activation repeats enable but not awake.
    parent.setActive(false);
    parent.setActive(true);
    EXPECT_THAT(log, ElementsAre("r.awake", "r.enable", "r.disable", "r.enable"));
    EXPECT_TRUE(n.activeInHierarchy());
}

TEST_F(LifecycleTest, DisabledBehaviourIsNotUpdatedAndEnablingCallsOnEnable) {
    auto& r = scene.root().addChild("n").add<Recorder>(log, "r");
    // Disabled before any frame has run, so start is still owed; it comes in the first frame after
    // enabling, just ahead of the update.
    r.setEnabled(false);
    frame();
    r.setEnabled(true);
    frame();
    EXPECT_THAT(log, ElementsAre("r.awake", "r.enable", "r.disable", "r.enable", "r.start", "r.update"));
}

TEST_F(LifecycleTest, DestroyRunsDisableThenDestroyAndStopsUpdates) {
    Node& a = scene.root().addChild("a");
    a.add<Recorder>(log, "a");
    a.addChild("b").add<Recorder>(log, "b");
    frame();
    log.clear();
    a.destroy();
    frame();
    // The whole subtree is disabled, parent first, before any of it is destroyed, so b is still
    // intact when a's disable runs.
    EXPECT_THAT(log, ElementsAre("a.disable", "b.disable", "a.destroy", "b.destroy"));
}

TEST_F(LifecycleTest, NodeDestroyedByAnEarlierBehaviourGetsNoUpdateThatFrame) {
    Node& victim = scene.root().addChild("victim");
    NodeHandle hv(victim);
    // Moves the killer ahead of the victim, which was added first. That makes it child(0) on the
    // next line and lets its update run before the victim's.
    scene.root().addChild("killer").setSiblingIndex(0);
    scene.root().child(0)->add<OnUpdate>([hv](OnUpdate&) {
        if (Node* v = hv.get()) v->destroy();
    });
    victim.add<Recorder>(log, "v");
    frame();
    // Every start runs before the frame's first update; the update never comes.
    EXPECT_THAT(log, ElementsAre("v.awake", "v.enable", "v.start", "v.disable", "v.destroy"));
}

TEST_F(LifecycleTest, BehaviourMayDestroyItsOwnNodeAndKeepReadingItThisFrame) {
    std::string seen;
    Node& n = scene.root().addChild("self");
    n.add<OnUpdate>([&seen](OnUpdate& b) {
        b.node().destroy();
        seen = b.node().name();  // still valid memory until endFrame
    });
    // Update and endFrame are called separately here to look at the scene between them: the
    // destroyed node can no longer be found, but its memory is not yet released.
    scene.update(1.0f / 60);
    EXPECT_EQ(seen, "self");
    EXPECT_EQ(scene.findActive("self"), nullptr);
    scene.endFrame();
}

TEST_F(LifecycleTest, BehaviourAddedDuringUpdateStartsNextFrame) {
    Node& n = scene.root().addChild("n");
    bool added = false;
    n.add<OnUpdate>([&](OnUpdate& b) {
        // The function runs every frame; without this guard the second frame would add another
        // Recorder and put extra entries in the log.
        if (added) return;
        added = true;
        b.node().add<Recorder>(log, "late");
    });
    frame();
    EXPECT_THAT(log, ElementsAre("late.awake", "late.enable"));
    frame();
    EXPECT_THAT(log, ElementsAre("late.awake", "late.enable", "late.start", "late.update"));
}

// A screen script whose field the builder fills after adding it.
class Screen : public Behaviour {
public:
    NodeHandle title;
    std::string seenAtAwake;
    void awake() override { seenAtAwake = title ? title->name() : "<none>"; }
};

TEST_F(LifecycleTest, PrefabBuilderFillsFieldsBeforeAwake) {
    Prefabs::add("Prefabs/TestScreen", [](Node& parent) -> Node& {
        Node& root = parent.addChild("TestScreen");
        auto& s = root.add<Screen>();
        // Set after add, which on an active node outside a prefab wakes the behaviour at once.
        // Instantiate has to hold awake back until the builder returns.
        s.title = root.addChild("txt_title");
        return root;
    });
    Node* root = Prefabs::instantiate("Prefabs/TestScreen", scene.root());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->get<Screen>()->seenAtAwake, "txt_title");
    EXPECT_EQ(Prefabs::instantiate("Prefabs/Missing", scene.root()), nullptr);
}

TEST_F(LifecycleTest, BackgroundLoadBuildsInactiveAndActivatesWhenAllowed) {
    Prefabs::add("Prefabs/TestLater", [](Node& parent) -> Node& {
        Node& root = parent.addChild("TestLater");
        root.add<Screen>();
        return root;
    });
    auto load = scene.loadInBackground([](Node& p) { return Prefabs::instantiate("Prefabs/TestLater", p); }, scene.root());
    // Requesting the load builds nothing yet; the next frame does.
    EXPECT_EQ(scene.root().find("TestLater"), nullptr);
    frame();
    ASSERT_TRUE(load->isBuilt());
    Node* root = load->root().get();
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_FALSE(root->get<Screen>()->awoken());
    frame();
    EXPECT_FALSE(load->isDone());  // activation is held back

    NodeHandle completed;
    // Subscribed before activation is allowed, so the completion can't be missed.
    load->completed.add([&](NodeHandle h) { completed = h; });
    load->allowActivation();
    frame();
    EXPECT_TRUE(load->isDone());
    EXPECT_TRUE(root->activeSelf());
    EXPECT_TRUE(root->get<Screen>()->awoken());
    EXPECT_EQ(completed, NodeHandle(root));
}

TEST_F(LifecycleTest, SendMessageReachesFirstActiveNodeByName) {
    Node& hidden = scene.root().addChild("Bridge");
    hidden.add<Recorder>(log, "hidden");
    // Hidden comes first and has the same name, so the message must skip it and go on down to the
    // active node below holder.
    hidden.setActive(false);
    scene.root().addChild("holder").addChild("Bridge").add<Recorder>(log, "shown");
    log.clear();
    EXPECT_TRUE(scene.sendMessage("Bridge", "OnVideoResult", "1"));
    EXPECT_FALSE(scene.sendMessage("Nobody", "x", ""));
    EXPECT_THAT(log, ElementsAre("shown.OnVideoResult(1)"));
}

TEST_F(LifecycleTest, RemovedBehaviourStopsAtOnceAndIsFreedAtTheSweep) {
    Node& n = scene.root().addChild("n");
    auto& r = n.add<Recorder>(log, "r");
    auto& img = n.add<Image>();
    EXPECT_EQ(n.graphic(), &img);
    n.removeBehaviour(r);
    n.removeBehaviour(img);
    // Both lookups already come back empty before a frame has run, though the destroy call is only
    // due at the sweep.
    EXPECT_EQ(n.get<Recorder>(), nullptr);
    EXPECT_EQ(n.graphic(), nullptr);
    frame();
    EXPECT_THAT(log, ElementsAre("r.awake", "r.enable", "r.disable", "r.destroy"));
}

TEST_F(LifecycleTest, DetachedTreeJoinsTheSceneAndFollowsItsParentsActivity) {
    auto loose = std::make_unique<Node>("loose");
    loose->add<Recorder>(log, "r");  // a root of its own: alive at once
    Node& hidden = scene.root().addChild("hidden");
    hidden.setActive(false);
    // Joining a hidden parent disables the Recorder, which was already awake; showing the parent
    // then enables it again without a second awake.
    Node& joined = hidden.adopt(std::move(loose));
    EXPECT_EQ(joined.parent(), &hidden);
    hidden.setActive(true);
    EXPECT_THAT(log, ElementsAre("r.awake", "r.enable", "r.disable", "r.enable"));
}

TEST_F(LifecycleTest, SceneTeardownCallsOnDestroy) {
    // Declared outside the block so that it outlives the scene, whose destructor still makes the
    // Recorder write to it.
    std::vector<std::string> log;
    {
        Scene s;
        s.root().addChild("n").add<Recorder>(log, "r");
    }
    EXPECT_THAT(log, ElementsAre("r.awake", "r.enable", "r.disable", "r.destroy"));
}

}  // namespace
}  // namespace engine::testing

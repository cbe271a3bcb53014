/*
 * Checks the node tree itself: parents, sibling order, lookup, and the conversion between local,
 * world and anchored placement. Each test builds a small tree under the scene's root and compares
 * it with values worked out by hand. Transforms combine down the tree, so a child's world
 * placement depends on the position, rotation and scale of its ancestors. Moving a node to another
 * parent therefore has two modes, which run as two cases of one parameterized test.
 */
#include <gmock/gmock.h>

#include "SceneFixture.h"

namespace engine::testing {
namespace {

using NodeTreeTest = SceneTest;

// Compares with a tolerance, since rotations and scales leave small float errors in the results.
void expectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

// One run of the reparent test: keepWorld is passed on to setParent, and name becomes the suffix
// of the test's name.
struct ReparentCase {
    const char* name;
    bool keepWorld;
};

class ReparentTest : public SceneTest, public ::testing::WithParamInterface<ReparentCase> {};

TEST_P(ReparentTest, KeepsWorldOrLocalPlacement) {
    Node& a = scene.root().addChild("a");
    a.setPosition({100, 0});
    a.setScale(2);
    a.setRotation(90);
    Node& b = scene.root().addChild("b");
    b.setPosition({-50, 20});
    Node& child = a.addChild("child");
    child.setPosition({10, 5});
    child.setRotation(15);
    Vec2 worldBefore = child.worldPosition();
    float rotBefore = child.worldRotation();

    ASSERT_TRUE(child.setParent(b, GetParam().keepWorld));
    EXPECT_EQ(child.parent(), &b);
    EXPECT_EQ(a.childCount(), 0u);
    if (GetParam().keepWorld) {
        expectNear(child.worldPosition(), worldBefore);
        EXPECT_NEAR(child.worldRotation(), rotBefore, 1e-3f);
        // The old parent's scale of 2 has to move into the child, because the new parent has scale
        // 1.
        expectNear(child.scale(), {2, 2});
    } else {
        expectNear(child.position(), {10, 5});
        // The local position is kept and now counts from b: -50 + 10 = -40 and 20 + 5 = 25.
        expectNear(child.worldPosition(), {-40, 25});
        EXPECT_NEAR(child.rotation(), 15, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, ReparentTest, ::testing::Values(ReparentCase{"world", true}, ReparentCase{"local", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NodeTreeTest, ReparentRefusesCycles) {
    Node& a = scene.root().addChild("a");
    Node& b = a.addChild("b");
    // A node may go neither under its own descendant nor under itself. The call returns false and
    // leaves the old parent in place.
    EXPECT_FALSE(a.setParent(b));
    EXPECT_FALSE(a.setParent(a));
    EXPECT_EQ(a.parent(), &scene.root());
}

TEST_F(NodeTreeTest, ReparentUnderInactiveParentDisablesBehaviours) {
    Node& hidden = scene.root().addChild("hidden");
    hidden.setActive(false);
    Node& n = scene.root().addChild("n");
    n.add<Recorder>(log, "r");
    n.setParent(hidden);
    EXPECT_FALSE(n.activeInHierarchy());
    EXPECT_EQ(log.back(), "r.disable");
}

TEST_F(NodeTreeTest, SiblingOrder) {
    Node& p = scene.root().addChild("p");
    for (const char* n : {"a", "b", "c", "d"}) p.addChild(n);
    auto names = [&] {
        std::string s;
        for (const auto& c : p.children()) s += c->name();
        return s;
    };
    p.find("d")->setAsFirstSibling();
    EXPECT_EQ(names(), "dabc");
    p.find("d")->setAsLastSibling();
    EXPECT_EQ(names(), "abcd");
    // The index counts after the node is taken out: "abcd" without a is "bcd", and a put in at 2
    // gives "bcad".
    p.find("a")->setSiblingIndex(2);
    EXPECT_EQ(names(), "bcad");
    EXPECT_EQ(p.find("a")->siblingIndex(), 2);
    // A negative index is clamped to 0, so d goes to the front.
    p.find("d")->setSiblingIndex(-5);
    EXPECT_EQ(names(), "dbca");
}

TEST_F(NodeTreeTest, FindByPathAndByName) {
    Node& panel = scene.root().addChild("panel_content");
    Node& list = panel.addChild("gamelist");
    Node& item = list.addChild("item1");
    EXPECT_EQ(scene.root().find("panel_content/gamelist/item1"), &item);
    EXPECT_EQ(scene.root().find("panel_content/nothing"), nullptr);
    EXPECT_EQ(panel.findDescendant("item1"), &item);

    list.setActive(false);
    EXPECT_EQ(scene.root().find("panel_content/gamelist/item1"), &item);  // paths see inactive nodes
    // A lookup by name skips item1, which is active itself but has an inactive parent, so the
    // later node of the same name is found instead.
    EXPECT_EQ(scene.findActive("item1"), nullptr);
    Node& other = scene.root().addChild("item1");
    EXPECT_EQ(scene.findActive("item1"), &other);
}

TEST_F(NodeTreeTest, SpaceConversionsRoundTrip) {
    Node& a = scene.root().addChild("a");
    a.setPosition({100, -200});
    a.setRotation(30);
    // Uneven scale together with rotation makes the order of the steps matter, so a conversion
    // that undid them in the wrong order would not return to {3, 4}.
    a.setScale({2, 0.5f});
    Node& b = a.addChild("b");
    b.setPosition({7, 9});
    Vec2 w = b.localToWorld({3, 4});
    expectNear(b.worldToLocal(w), {3, 4});
    expectNear(b.screenToLocal(b.worldPosition()), {0, 0});
    b.setWorldPosition({50, 60});
    expectNear(b.worldPosition(), {50, 60});
}

TEST_F(NodeTreeTest, WorldRectIsCentreAndSizeInDesignUnits) {
    Node& a = scene.root().addChild("a");
    a.setPosition({100, 50});
    a.setScale(2);
    Node& b = a.addChild("b");
    b.setPosition({10, 0});
    b.setSize({40, 20});
    Rect r = b.worldRect();
    // The parent's scale applies to offset and size: x is 100 + 2 * 10 = 120, and 40 x 20 becomes
    // 80 x 40.
    expectNear(r.center(), {120, 50});
    expectNear(r.size(), {80, 40});

    b.setPivot({0, 0});  // the rectangle grows right and up from the position
    // The centre now lies half the size from the position, {20, 10} locally and {40, 20} after
    // scaling, so {120, 50} becomes {160, 70}.
    expectNear(b.worldRect().center(), {160, 70});
}

TEST_F(NodeTreeTest, AnchoredPositionIsMeasuredFromAnchorInParent) {
    Node& parent = scene.root().addChild("parent");
    parent.setSize({400, 200});
    Node& n = parent.addChild("n");
    n.setAnchor({0.5f, 1});  // top centre
    n.setAnchoredPosition({0, -30});
    // The parent is 200 high around its centre, so its top edge is at y = 100, and 30 below that
    // is 70.
    expectNear(n.position(), {0, 70});
    expectNear(n.anchoredPosition(), {0, -30});
}

}  // namespace
}  // namespace engine::testing

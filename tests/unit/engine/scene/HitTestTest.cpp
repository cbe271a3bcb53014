/*
 * Checks which node a touch at a design point reaches, by laying boxes over each other and
 * comparing the returned pointer with the expected node. The topmost node in drawing order should
 * win, so the tests vary that order and then the reasons for passing a node over: switches on it,
 * clipping, its transform and its destruction. A point that no node takes gives null.
 */
#include "SceneFixture.h"
#include "engine/scene/AlphaGroup.h"
#include "engine/scene/Text.h"

namespace engine::testing {
namespace {

using HitTestTest = SceneTest;

TEST_F(HitTestTest, LaterSiblingIsOnTop) {
    Node& a = box("a", {0, 0});
    Node& b = box("b", {30, 0});
    EXPECT_EQ(scene.hitTest({20, 0}), &b);
    EXPECT_EQ(scene.hitTest({-40, 0}), &a);
    EXPECT_EQ(scene.hitTest({200, 0}), nullptr);
    // The first sibling is drawn first, so b drops below a without moving.
    b.setAsFirstSibling();
    EXPECT_EQ(scene.hitTest({20, 0}), &a);
}

TEST_F(HitTestTest, OwnSortingOrderDrawsAndTakesTouchesAboveTreeOrder) {
    Node& low = box("low", {0, 0});
    box("cover", {0, 0});
    low.setSortingOrder(5);
    EXPECT_EQ(scene.hitTest({0, 0}), &low);
    // Children of a sorted node belong to its layer.
    Node& inner = box("inner", {0, 0}, {50, 50}, &low);
    EXPECT_EQ(scene.hitTest({0, 0}), &inner);
    Node& higher = box("higher", {0, 0});
    higher.setSortingOrder(10);
    EXPECT_EQ(scene.hitTest({0, 0}), &higher);
    // The draw list runs from bottom to top, so its last entry must agree with the hit.
    EXPECT_EQ(scene.drawList().back().node, &higher);
}

TEST_F(HitTestTest, SkipsInactiveNonTargetsAndGroupsThatLetTouchesThrough) {
    Node& under = box("under", {0, 0});
    Node& over = box("over", {0, 0});
    EXPECT_EQ(scene.hitTest({0, 0}), &over);

    over.setActive(false);
    EXPECT_EQ(scene.hitTest({0, 0}), &under);
    // Each switch is put back before the next is tried, so every check tests one reason alone.
    over.setActive(true);

    over.get<Image>()->setRaycastTarget(false);
    EXPECT_EQ(scene.hitTest({0, 0}), &under);
    over.get<Image>()->setRaycastTarget(true);

    auto& group = over.add<AlphaGroup>();
    group.setBlocksRaycasts(false);
    EXPECT_EQ(scene.hitTest({0, 0}), &under);
    group.setBlocksRaycasts(true);
    group.setAlpha(0);  // invisible but still blocking, as a modal mask is
    EXPECT_EQ(scene.hitTest({0, 0}), &over);
}

TEST_F(HitTestTest, TextTakesNoTouchUnlessAsked) {
    Node& under = box("under", {0, 0});
    Node& label = scene.root().addChild("label");
    auto& t = label.add<Text>("hello");
    EXPECT_EQ(scene.hitTest({0, 0}), &under);
    t.setRaycastTarget(true);
    EXPECT_EQ(scene.hitTest({0, 0}), &label);
}

TEST_F(HitTestTest, ClippedChildTakesNoTouchOutsideItsClip) {
    Node& view = box("view", {0, 0}, {100, 100});
    view.setClipChildren(true);
    Node& item = box("item", {0, 80}, {100, 100}, &view);
    // The clip ends at y = 50 and the item covers y 30 to 130, so 40 is inside both.
    EXPECT_EQ(scene.hitTest({0, 40}), &item);
    EXPECT_EQ(scene.hitTest({0, 110}), nullptr);  // inside item, outside the clip
}

TEST_F(HitTestTest, RotatedAndScaledRectangle) {
    Node& n = box("n", {0, 0}, {200, 20});
    n.setRotation(90);
    // Turned, the box is 20 wide and reaches y = 100. At half scale it reaches only 50, so the
    // same point then misses.
    EXPECT_EQ(scene.hitTest({0, 90}), &n);
    EXPECT_EQ(scene.hitTest({90, 0}), nullptr);
    n.setScale(0.5f);
    EXPECT_EQ(scene.hitTest({0, 90}), nullptr);
}

TEST_F(HitTestTest, DestroyedNodeIsNotHit) {
    Node& under = box("under", {0, 0});
    // No update runs between destroying the node and the hit test, so it must stop taking touches
    // at once.
    box("over", {0, 0}).destroy();
    EXPECT_EQ(scene.hitTest({0, 0}), &under);
}

}  // namespace
}  // namespace engine::testing

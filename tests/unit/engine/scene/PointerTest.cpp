/*
 * Checks how the scene turns raw pointer down, move and up calls into events for receivers, and
 * how buttons and scroll views react. The scene picks the topmost touchable graphic at the point
 * and looks from there up through its parents for a node that takes the event. Press and drag are
 * looked up separately, so one gesture can involve two receivers. Probe logs the events it gets,
 * which shows both who was chosen and in what order.
 */
#include <gmock/gmock.h>

#include "SceneFixture.h"
#include "engine/scene/Button.h"
#include "engine/scene/PointerEvents.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Text.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using PointerTest = SceneTest;

// Logs "<name>.<kind>" for the kinds it takes.
class Probe : public PointerReceiver {
public:
    // The two flags set which half of a gesture the probe takes, so a test can place a press
    // receiver inside a drag receiver.
    Probe(std::vector<std::string>& log, std::string name, bool press, bool drag)
        : log_(log), name_(std::move(name)), press_(press), drag_(drag) {}
    // The three drag kinds follow drag_, and down, up and click follow press_. A kind refused here
    // is offered to the parents instead.
    bool handles(PointerKind k) const override {
        bool isDrag = k == PointerKind::BeginDrag || k == PointerKind::Drag || k == PointerKind::EndDrag;
        return isDrag ? drag_ : press_;
    }
    void onPointerDown(const PointerEvent&) override { log_.push_back(name_ + ".down"); }
    void onPointerUp(const PointerEvent&) override { log_.push_back(name_ + ".up"); }
    void onPointerClick(const PointerEvent&) override { log_.push_back(name_ + ".click"); }
    void onBeginDrag(const PointerEvent&) override { log_.push_back(name_ + ".begin"); }
    void onDrag(const PointerEvent&) override { log_.push_back(name_ + ".drag"); }
    void onEndDrag(const PointerEvent&) override { log_.push_back(name_ + ".end"); }

private:
    std::vector<std::string>& log_;
    std::string name_;
    bool press_, drag_;
};

TEST_F(PointerTest, TapOnChildGraphicClicksTheButtonAbove) {
    Node& btn = box("btn", {0, 0}, {200, 80});
    auto& button = btn.add<Button>();
    Node& label = box("icon", {0, 0}, {40, 40}, &btn);
    label.add<Text>("Play");
    int clicks = 0;
    button.onClick.add([&] { ++clicks; });
    // Hits the icon, which has no receiver of its own, so the press goes up to the button.
    scene.pointerDown({5, 5});
    EXPECT_TRUE(button.pressed());
    scene.pointerUp({5, 5});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.pressed());

    // The same tap on a button that is not interactable must leave the count at 1.
    button.setInteractable(false);
    scene.pointerDown({5, 5});
    scene.pointerUp({5, 5});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ReleaseOutsideThePressedReceiverIsNoClick) {
    box("a", {0, 0}).add<Probe>(log, "a", true, false);
    box("b", {300, 0}).add<Probe>(log, "b", true, false);
    scene.pointerDown({0, 0});
    scene.pointerUp({300, 0});
    // The up goes to the receiver that was pressed, not to the one under the pointer, so b gets
    // nothing at all. A click would need the release to be over a.
    EXPECT_THAT(log, ElementsAre("a.down", "a.up"));
}

TEST_F(PointerTest, OneReceiverTakingPressAndDragGetsAllInOrder) {
    box("a", {0, 0}, {400, 400}).add<Probe>(log, "a", true, true);
    scene.pointerDown({0, 0});
    scene.pointerMove({4, 0});  // under the drag threshold
    scene.pointerMove({40, 0});
    scene.pointerMove({60, 0});
    scene.pointerUp({60, 0});
    // The 4 unit move logs nothing, and the 40 unit move gives both begin and the first drag. The
    // click survives the drag because the same receiver holds both press and drag, and up and
    // click come before the end.
    EXPECT_THAT(log, ElementsAre("a.down", "a.begin", "a.drag", "a.drag", "a.up", "a.click", "a.end"));
}

TEST_F(PointerTest, DragStartingOverButtonGoesToScrollParentAndCancelsClick) {
    Node& list = box("list", {0, 0}, {400, 400});
    list.add<Probe>(log, "list", false, true);
    box("item", {0, 0}, {100, 100}, &list).add<Probe>(log, "item", true, false);
    scene.pointerDown({0, 0});
    scene.pointerMove({0, 30});
    scene.pointerUp({0, 0});  // released elsewhere: one more drag to there first
    // Once the drag goes to another receiver, the item gets its up right away and no click, before
    // the list's first drag.
    EXPECT_THAT(log, ElementsAre("item.down", "list.begin", "item.up", "list.drag", "list.drag", "list.end"));
}

TEST_F(PointerTest, TopmostTargetBlocksReceiversBelowIt) {
    box("button", {0, 0}).add<Probe>(log, "button", true, false);
    box("mask", {0, 0}, {720, 1280});  // an image with no receiver, drawn above
    scene.pointerDown({0, 0});
    // The mask takes the hit although it has no receiver. The search goes only to its parents,
    // never to siblings drawn below it.
    scene.pointerUp({0, 0});
    EXPECT_TRUE(log.empty());
}

TEST_F(PointerTest, ClickHandlersMayRemoveThemselvesAndOthersDuringTheRaise) {
    auto& button = box("btn", {0, 0}).add<Button>();
    std::vector<int> ran;
    // Declared before the first handler, which captures it by reference, and given its value only
    // when the second handler is added.
    EventToken second = 0;
    EventToken first = button.onClick.add([&] {
        ran.push_back(1);
        button.onClick.remove(first);
        button.onClick.remove(second);
    });
    second = button.onClick.add([&] { ran.push_back(2); });
    button.onClick.add([&] { ran.push_back(3); });
    for (int i = 0; i < 2; ++i) {
        scene.pointerDown({0, 0});
        scene.pointerUp({0, 0});
    }
    // In the first tap handler 1 removes itself and handler 2, so 2 is skipped in that same raise
    // while 3 still runs. The second tap finds only 3.
    EXPECT_THAT(ran, ElementsAre(1, 3, 3));
}

TEST_F(PointerTest, HandlerThatDestroysItsOwnNodeEndsDeliveryQuietly) {
    Node& n = box("n", {0, 0});
    auto& events = n.add<PointerEvents>();
    int ups = 0;
    // The handler runs inside an event owned by the node it destroys. The node's memory must last
    // until the sweep at the end of the test for this to work.
    events.onDown.add([&](const PointerEvent&) { n.destroy(); });
    events.onUp.add([&](const PointerEvent&) { ++ups; });
    scene.pointerDown({0, 0});
    scene.pointerUp({0, 0});
    EXPECT_EQ(ups, 0);
    scene.endFrame();
}

TEST_F(PointerTest, ScrollViewDragsContentWithinBounds) {
    Node& view = box("view", {0, 0}, {200, 200});
    Node& content = view.addChild("content");
    content.setSize({200, 600});
    content.setPivot({0.5f, 1});
    content.setPosition({0, 100});  // top edge at the view's top
    box("row", {0, -50}, {200, 100}, &content);
    auto& scroll = view.add<ScrollView>();
    // The content is 600 high in a view of 200, so it can travel 400: y runs from 100 at the top
    // to 500 at the bottom.
    scroll.setContent(content);
    scroll.setInertia(false);
    EXPECT_NEAR(scroll.normalizedPosition().y, 1, 1e-4f);

    scene.pointerDown({0, 0});
    scene.pointerMove({0, 20});
    scene.pointerMove({0, 150});
    scene.pointerUp({0, 150});
    // The content follows the whole way from the press point, 100 + 150 = 250, with nothing lost
    // to the drag threshold. That is 150 of 400, and as 1 means the top the position is 1 - 0.375
    // = 0.625.
    EXPECT_NEAR(content.position().y, 250, 1e-3f);
    EXPECT_NEAR(scroll.normalizedPosition().y, 0.625f, 1e-4f);

    scene.pointerDown({0, 0});
    scene.pointerMove({0, 900});  // far past the end: stops at the bottom
    scene.pointerUp({0, 900});
    EXPECT_NEAR(content.position().y, 500, 1e-3f);
    EXPECT_NEAR(scroll.normalizedPosition().y, 0, 1e-4f);

    scroll.setNormalizedPosition({0, 1});
    EXPECT_NEAR(content.position().y, 100, 1e-3f);
}

TEST_F(PointerTest, HorizontalScrollViewMovesOnlySideways) {
    Node& view = box("view", {0, 0}, {200, 100});
    Node& content = view.addChild("content");
    content.setSize({800, 100});
    content.setPivot({0, 0.5f});
    content.setPosition({-100, 0});  // left edge at the view's left
    auto& scroll = view.add<ScrollView>();
    scroll.setVertical(false);
    scroll.setHorizontal(true);
    scroll.setContent(content);
    scroll.setInertia(false);
    scene.pointerDown({50, 0});
    scene.pointerMove({-250, 40});
    scene.pointerUp({-250, 40});
    // The pointer went 300 to the left, so x is -100 - 300 = -400, and its 40 upwards are ignored.
    // The range is 800 - 200 = 600, which makes the normalized position 300 / 600 = 0.5, counted
    // from the left.
    EXPECT_NEAR(content.position().x, -400, 1e-3f);
    EXPECT_EQ(content.position().y, 0);
    EXPECT_NEAR(scroll.normalizedPosition().x, 0.5f, 1e-4f);
    scene.pointerDown({-100, 0});
    scene.pointerMove({300, 0});  // past the start: stops there
    scene.pointerUp({300, 0});
    EXPECT_NEAR(content.position().x, -100, 1e-3f);
}

TEST_F(PointerTest, ScrollViewGlidesAfterReleaseAndSlowsDown) {
    Node& view = box("view", {0, 0}, {200, 200});
    Node& content = view.addChild("content");
    // Long enough, with 1800 of travel, that the short drag of 120 leaves plenty of room to glide.
    // Inertia is not switched off here, unlike in the tests above.
    content.setSize({200, 2000});
    content.setPivot({0.5f, 1});
    content.setPosition({0, 100});
    auto& scroll = view.add<ScrollView>();
    scroll.setContent(content);
    frame();
    scene.pointerDown({0, -90});
    for (int i = 1; i <= 6; ++i) {
        // A frame after each move gives the view time steps to measure a speed from: 20 units per
        // 1/60 s.
        scene.pointerMove({0, -90 + 20.0f * i});
        frame();
    }
    scene.pointerUp({0, 30});
    float released = content.position().y;
    float speed = scroll.velocity().y;
    EXPECT_GT(speed, 0);
    frame();
    EXPECT_GT(content.position().y, released);
    for (int i = 0; i < 600; ++i) frame();
    // Ten seconds on, the speed must be exactly zero and not just small, as this comparison has no
    // tolerance.
    EXPECT_EQ(scroll.velocity().y, 0);
}

}  // namespace
}  // namespace engine::testing

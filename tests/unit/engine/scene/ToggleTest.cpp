/*
 * Checks that a toggle flips on a tap and that a group keeps at most one of its toggles on. The
 * group fixture builds three tabs and logs each value change as the index with "+" or "-", so the
 * tests see the order of changes as well as the result. Taps go through the scene's pointer calls
 * and not directly to the toggles.
 */
#include <gmock/gmock.h>

#include "SceneFixture.h"
#include "engine/scene/AlphaGroup.h"
#include "engine/scene/Toggle.h"
#include "engine/scene/ToggleGroup.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ToggleTest = SceneTest;

class ToggleGroupTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        group = &scene.root().addChild("tabs").add<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            Node& n = box("tab" + std::to_string(i), {i * 150.0f, 0});
            auto& t = n.add<Toggle>();
            t.setCheckmark(box("mark", {0, 0}, {10, 10}, &n));
            t.setGroup(group);
            t.onValueChanged.add([this, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
            toggles.push_back(&t);
        }
        // Switched on silently, so each test starts with tab 0 on and an empty log.
        toggles[0]->setIsOnWithoutNotify(true);
    }
    // The tabs are 150 apart and 100 wide, so a tap at a tab's centre hits no other.
    void tap(int i) {
        scene.pointerDown({i * 150.0f, 0});
        scene.pointerUp({i * 150.0f, 0});
    }

    ToggleGroup* group = nullptr;
    // The nodes own the toggles. Once a destroyed node is swept, its pointer here must not be
    // used.
    std::vector<Toggle*> toggles;
};

TEST_F(ToggleGroupTest, TapSwitchesOthersOffFirst) {
    tap(2);
    // The old toggle reports off before the new one reports on, so a listener never sees two on.
    EXPECT_THAT(log, ElementsAre("0-", "2+"));
    EXPECT_EQ(group->activeToggle(), toggles[2]);
    EXPECT_FALSE(toggles[0]->checkmark()->activeSelf());
    EXPECT_TRUE(toggles[2]->checkmark()->activeSelf());
}

TEST_F(ToggleGroupTest, TapOnTheOneThatIsOnKeepsItOnUnlessSwitchOffAllowed) {
    tap(0);
    // The tap changes nothing, so no event is raised either.
    EXPECT_TRUE(log.empty());
    group->setAllowSwitchOff(true);
    tap(0);
    EXPECT_THAT(log, ElementsAre("0-"));
    EXPECT_EQ(group->activeToggle(), nullptr);
}

TEST_F(ToggleGroupTest, DestroyedToggleLeavesTheGroup) {
    toggles[1]->node().destroy();
    scene.endFrame();
    EXPECT_EQ(group->toggles().size(), 2u);
    tap(2);
    EXPECT_THAT(log, ElementsAre("0-", "2+"));
}

TEST_F(ToggleTest, LoneToggleFlipsAndRespectsInteractable) {
    Node& n = box("t", {0, 0});
    auto& t = n.add<Toggle>();
    std::vector<bool> seen;
    t.onValueChanged.add([&](bool on) { seen.push_back(on); });
    scene.pointerDown({0, 0});
    scene.pointerUp({0, 0});
    // The group sits on the toggle's own node and blocks the second tap, so the toggle stays on
    // and only the first change is seen.
    n.add<AlphaGroup>().setInteractable(false);
    scene.pointerDown({0, 0});
    scene.pointerUp({0, 0});
    EXPECT_THAT(seen, ElementsAre(true));
    EXPECT_TRUE(t.isOn());
}

}  // namespace
}  // namespace engine::testing

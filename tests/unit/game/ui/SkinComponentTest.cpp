// Themed elements follow the skin the moment it changes.
#include <limits>

#include "engine/scene/Image.h"
#include "ui/Look.h"
#include "ui/SkinComponent.h"
#include "unit/game/shell/ShellFixture.h"

namespace td::test {
namespace {

class SkinComponentTest : public ShellFixture {};

// Takes the expected colour from the palette itself, so a retouched palette does not break the
// tests.
engine::Color skinColor(int skin, SkinRole role) { return toColor(Palette::get().skin(skin)[role]); }

TEST_F(SkinComponentTest, ThemedBoxAndLabelTakeTheNewSkinAtOnceAndKeepTheirFade) {
    engine::Node& box = Look::Box(root(), "box", {0, 0}, {10, 10}, SkinRole::panel);
    engine::Text& label = Look::Label(root(), "label", {0, 0}, {10, 10}, "x", 20, SkinRole::text);
    frames(1);
    label.setAlpha(0.25F);  // half-way through a fade
    EXPECT_EQ(box.get<engine::Image>()->color(), skinColor(1, SkinRole::panel));

    // No frame runs between this call and the checks, so the new colour has to arrive within the
    // call itself, not at the next update.
    GM::GetInstance().SetLocalSkinID(2);
    engine::Color boxNow = box.get<engine::Image>()->color();
    EXPECT_EQ(boxNow, skinColor(2, SkinRole::panel));
    engine::Color want = skinColor(2, SkinRole::text);
    // Only red, green and blue come from the new skin; the fade belongs to the label.
    want.a = 0.25F;
    EXPECT_EQ(label.color(), want);
}

TEST_F(SkinComponentTest, ElementBuiltUnderTheDarkSkinStartsDarkAndStopsListeningWhenDestroyed) {
    GM::GetInstance().SetLocalSkinID(2);
    engine::Node& box = Look::Box(root(), "box", {0, 0}, {10, 10}, SkinRole::background);
    EXPECT_EQ(box.get<engine::Image>()->color(), skinColor(2, SkinRole::background));
    frames(1);
    box.destroy();
    frames(1);
    GM::GetInstance().SetLocalSkinID(1);  // must not reach the destroyed component
    // Nothing is left to compare: arriving here without a crash is the result.
    SUCCEED();
}

TEST_F(SkinComponentTest, SkinIdThePaletteLacksShowsSkinOne) {
    // 0 and 3 lie next to the ids 1 and 2 used above; the int limits would upset arithmetic on an
    // unchecked id.
    for (int id : {0, 3, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(id);
        GM::GetInstance().SkinID(id);  // as a damaged store loads it
        engine::Node& box = Look::Box(root(), "box", {0, 0}, {10, 10}, SkinRole::panel);
        frames(1);
        EXPECT_EQ(box.get<engine::Image>()->color(), skinColor(1, SkinRole::panel));
        // Each id is tried on a box built after it was set.
        box.destroy();
        frames(1);
    }
}

TEST_F(SkinComponentTest, FixedColourIsNotThemed) {
    const engine::Color red{1, 0, 0, 1};
    engine::Node& box = Look::Box(root(), "box", {0, 0}, {10, 10}, red);
    frames(1);
    GM::GetInstance().SetLocalSkinID(2);
    EXPECT_EQ(box.get<engine::Image>()->color(), red);
    // Without a SkinComponent nothing on the box reacts to a skin change.
    EXPECT_EQ(box.get<SkinComponent>(), nullptr);
}

TEST_F(SkinComponentTest, SpriteSwapAndEmptyListsDoNothing) {
    engine::Node& n = root().addChild("icon");
    auto& img = n.add<engine::Image>();
    img.setSprite("a");
    auto& sc = n.add<SkinComponent>();
    sc.m_isColor = true;  // no colours: stops before the sprite step
    sc.m_isSprite = true;
    sc.m_sprites = {"a", "b"};
    frames(1);
    GM::GetInstance().SetLocalSkinID(2);
    EXPECT_EQ(img.sprite(), "a");
    sc.m_isColor = false;
    // With colours off the sprite step is reached; under skin 2 it takes the second entry, "b".
    sc.Transiform();
    EXPECT_EQ(img.sprite(), "b");
}

}  // namespace
}  // namespace td::test

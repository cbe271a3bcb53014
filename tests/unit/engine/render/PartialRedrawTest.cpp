// A target that keeps its picture redraws only where a frame differs from the
// one before; the picture must be the one a whole redraw makes, pixel for
// pixel, whatever changes and wherever.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/res/Resources.h"
#include "engine/scene/AlphaGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"

namespace engine {
namespace {

// The first pixel where two pictures differ, as "x,y", or "" when they are the same.
std::string firstDifference(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, int width) {
    if (a.size() != b.size()) return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return std::to_string(i % width) + "," + std::to_string(i / width);
    return "";
}

class PartialRedrawTest : public ::testing::Test {
protected:
    // 540 x 960, the default window: every sprite is drawn scaled.
    static constexpr int kWidth = 540, kHeight = 960;
    // A phone's shape (1080 x 2340 halved): the design area is letterboxed.
    static constexpr int kPhoneHeight = 1170;

    void SetUp() override { Resources::setRoot(TD_ASSET_DIR); }

    Node& image(Node& parent, const char* name, Vec2 p, Vec2 size, Color c, const char* sprite = "") {
        Node& n = parent.addChild(name);
        n.setPosition(p);
        n.setSize(size);
        n.add<Image>(c).setSprite(sprite);
        return n;
    }

    // Draws the scene's changed areas into `partial` and the whole scene into
    // `whole`; returns the pixels the partial draw drew.
    std::uint64_t drawBoth() { return drawBoth(partial, whole); }
    std::uint64_t drawBoth(Renderer& part, Renderer& all) {
        const std::uint64_t before = part.pixelsDrawn();
        part.drawIfChanged(scene);
        all.draw(scene);
        EXPECT_EQ(firstDifference(part.readPixels(), all.readPixels(), all.width()), "");
        return part.pixelsDrawn() - before;
    }

    Scene scene;
    Renderer partial{kWidth, kHeight};
    Renderer whole{kWidth, kHeight};
};

TEST_F(PartialRedrawTest, EveryChangeGivesThePictureOfAWholeRedraw) {
    Node& root = scene.root();
    image(root, "bg", {0, 0}, {720, 1280}, Color::rgb(0x203040));
    Node& panel = image(root, "panel", {0, 100}, {640, 640}, Color::rgb(0xe0e0e0));
    panel.get<Image>()->setCornerRadius(30);
    std::vector<Node*> tiles;
    for (int i = 0; i < 16; ++i) {
        Node& t = image(panel, ("block_" + std::to_string(i)).c_str(), {-225.0f + 150 * (i % 4), 225.0f - 150 * (i / 4)},
                        {130, 130}, Color::rgb(0xff8040 + 0x1010 * i), "button");
        t.get<Image>()->setSliceBorder(24);
        Node& label = t.addChild("txt");
        label.setSize({130, 130});
        label.add<Text>(std::to_string(i + 1), 56);
        tiles.push_back(&t);
    }
    Node& spun = image(root, "spun", {-200, -400}, {90, 90}, Color::rgb(0x40c040), "icon_heart");
    spun.setRotation(20);
    Node& clipBox = image(root, "box", {200, -400}, {160, 100}, Color::rgb(0x101010));
    clipBox.setClipChildren(true);
    Node& clipped = image(clipBox, "inside", {0, 0}, {240, 240}, Color::white(), "icon_diamond");
    Node& faded = image(root, "faded", {0, -520}, {400, 80}, Color::rgb(0x8080ff));
    auto& group = faded.add<AlphaGroup>(0.5f);
    Node& caption = root.addChild("caption");
    caption.setPosition({0, -250});
    caption.setSize({600, 80});
    Text& text = caption.add<Text>("Drag the number onto the board", 36);
    Node& finger = image(root, "finger", {-300, 400}, {110, 140}, Color::white(), "icon_finger");

    const std::uint64_t full = static_cast<std::uint64_t>(kWidth) * kHeight;
    EXPECT_EQ(drawBoth(), full);  // the first frame is drawn whole

    // A finger gliding over the board, between pixels and over slice edges,
    // redraws a small part of the screen.
    for (int step = 0; step < 40; ++step) {
        finger.setPosition({-300 + 15.3f * step, 400 - 11.7f * step});
        finger.setScale(1 + 0.05f * std::sin(step * 0.7f));
        SCOPED_TRACE("finger step " + std::to_string(step));
        EXPECT_LT(drawBoth(), full / 4);
    }

    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a block moves under the finger", [&] { tiles[5]->setPosition({-70, 70}); }},
        {"a block recoloured", [&] { tiles[6]->get<Image>()->setColor(Color::rgb(0x00ff00)); }},
        {"a block fades", [&] { tiles[7]->add<AlphaGroup>(0.3f); }},
        {"a text changes", [&] { tiles[8]->find("txt")->get<Text>()->setText("128"); }},
        {"a caption changes its length", [&] { text.setText("Tap"); }},
        {"rotation", [&] { spun.setRotation(65); }},
        {"a clipped child moves", [&] { clipped.setPosition({37.5f, -12.25f}); }},
        {"the clip moves", [&] { clipBox.setPosition({180, -380}); }},
        {"a group fades", [&] { group.setAlpha(0.8f); }},
        {"a block goes above the others", [&] { tiles[0]->setSortingOrder(3); }},
        {"a block leaves", [&] { tiles[9]->setActive(false); }},
        {"a block comes back", [&] { tiles[9]->setActive(true); }},
        {"the panel shrinks", [&] { panel.setSize({600, 600}); }},
        {"the background changes", [&] { partial.clearColor = whole.clearColor = Color::rgb(0x333333); }},
        {"the target lost its picture", [&] { partial.invalidate(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        drawBoth();
        EXPECT_EQ(drawBoth(), 0u);  // nothing changed since
    }
}

// Small animations over large scaled sprites (a glow bigger than the screen,
// a stretched nine-slice panel, a sprite turned a quarter) redraw only around
// themselves: a scaled sprite cut by a redrawn area shows there the pixels
// that a whole redraw gives it.
TEST_F(PartialRedrawTest, SmallPartsOverLargeScaledSpritesRedrawOnlyAroundThemselves) {
    Node& root = scene.root();
    image(root, "bg", {0, 0}, {720, 1280}, Color::rgb(0x203040));
    image(root, "glow", {0, 60}, {1000, 1000}, Color::rgb(0x80c0ff, 0.08f), "glow");
    Node& panel = image(root, "panel", {0, -330}, {620, 330}, Color::rgb(0xf0e0d0), "button");
    panel.get<Image>()->setSliceBorder(24);
    image(root, "turned", {0, 380}, {520, 260}, Color::rgb(0xffe0a0, 0.7f), "icon_diamond").setRotation(90);
    Node& pulse = image(root, "pulse", {-150, 60}, {84, 84}, Color::white(), "icon_diamond");
    Node& wobble = image(panel, "wobble", {150, 0}, {84, 84}, Color::rgb(0x40c040), "button");
    Node& glider = image(root, "glider", {-200, 380}, {70, 70}, Color::rgb(0xff6060), "icon_heart");
    Node& caption = panel.addChild("caption");
    caption.setPosition({-100, 0});
    caption.setSize({300, 80});
    caption.add<Text>("x2", 48);

    const std::uint64_t full = static_cast<std::uint64_t>(kWidth) * kHeight;
    EXPECT_EQ(drawBoth(), full);
    for (int step = 0; step < 48; ++step) {
        const float t = static_cast<float>(step);
        pulse.setScale(1 + 0.15f * std::sin(t * 0.4f));
        wobble.setRotation(8 * std::sin(t * 0.5f));
        glider.setPosition({-200 + 8.3f * t, 380 + 3.1f * std::sin(t)});
        caption.setScale(1 + 0.1f * std::sin(t * 0.3f));
        SCOPED_TRACE("step " + std::to_string(step));
        EXPECT_LT(drawBoth(), full / 16);
    }
}

// A screen built under a page that hides it, and changing there, costs no
// redraw; the page fading out over it (a curtain) shows the screen as a whole
// redraw does, on a letterboxed target too.
TEST_F(PartialRedrawTest, AScreenUnderAnOpaquePageRedrawsOnlyWhereItShows) {
    Renderer part{kWidth, kPhoneHeight}, all{kWidth, kPhoneHeight};
    Node& root = scene.root();
    Node& screen = root.addChild("screen");
    screen.setSize({720, 1280});
    image(screen, "bg", {0, 0}, {720, 1280}, Color::rgb(0xf0f4fa));
    image(screen, "glow", {0, 60}, {1000, 1000}, Color::rgb(0x80c0ff, 0.08f), "glow");
    Node& card = image(screen, "card", {0, 0}, {440, 620}, Color::white());
    card.get<Image>()->setCornerRadius(40);
    Node& hand = image(screen, "hand", {100, -100}, {110, 140}, Color::white(), "icon_finger");
    image(screen, "bar", {0, 560}, {720, 160}, Color::rgb(0x3060c0));  // still, between the hand and the page
    Node& page = image(root, "page", {0, 0}, {720, 1280}, Color::rgb(0xf4f6fb));
    auto& fade = page.add<AlphaGroup>(1.0f);
    image(page, "page_glow", {0, 120}, {900, 900}, Color::rgb(0xff8040, 0.16f), "glow");
    Node& logo = image(page, "logo", {0, 150}, {264, 278}, Color::white(), "logo_mark");

    const std::uint64_t full = static_cast<std::uint64_t>(kWidth) * kPhoneHeight;
    EXPECT_EQ(drawBoth(part, all), full);
    screen.setActive(false);
    EXPECT_EQ(drawBoth(part, all), 0u);  // hidden under the page: nothing to draw
    screen.setActive(true);
    EXPECT_EQ(drawBoth(part, all), 0u);
    for (int step = 0; step < 12; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        hand.setPosition({100 + 9.5f * step, -100 + 4.25f * step});
        if (step == 3) card.get<Image>()->setColor(Color::rgb(0xffe0c0));
        if (step >= 4) fade.setAlpha(1 - 0.1f * static_cast<float>(step - 3));
        logo.setScale(1 + 0.02f * static_cast<float>(step));
        const std::uint64_t drawn = drawBoth(part, all);
        if (step < 4) {
            EXPECT_LT(drawn, full / 8);  // only the logo, over the page
        }
    }
    page.setActive(false);
    drawBoth(part, all);
    EXPECT_EQ(drawBoth(part, all), 0u);
}

}  // namespace
}  // namespace engine

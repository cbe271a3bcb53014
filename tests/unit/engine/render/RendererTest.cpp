/*
 * Builds small scenes, draws them into a Renderer of a chosen pixel size and reads single pixels
 * back to check what was drawn where. Tests place nodes in design units with the origin at the
 * centre and y upwards; the renderer's own mapping turns those points into pixels. Colours come
 * back as floats, so flat fills are compared within a tolerance, while text is judged by counting
 * bright sample points, which does not depend on exact glyph shapes. Later tests also watch the
 * renderer's own bookkeeping: how often it makes text pictures and whether it skips a frame that
 * would look the same.
 */
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/res/Resources.h"
#include "engine/res/Textures.h"
#include "engine/scene/AlphaGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/ParticleBurst.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"

namespace engine {
namespace {

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override { Resources::setRoot(TD_ASSET_DIR); }

    // The position is relative to the parent, or to the scene root without one. Tests keep the
    // returned reference while they add more nodes, so adding a child must not move existing nodes
    // in memory.
    Node& rect(const char* name, Vec2 p, Vec2 size, Color c, Node* parent = nullptr) {
        Node& n = (parent ? *parent : scene.root()).addChild(name);
        n.setPosition(p);
        n.setSize(size);
        n.add<Image>(c);
        return n;
    }
    // The cast cuts off the fraction, giving the pixel that contains the point: in a 360x640
    // target {200, 400} maps to (280, 120), since the scale is one half and pixel rows count
    // downwards.
    Color at(Renderer& r, Vec2 design) {
        Vec2 px = r.designToPixel(design);
        return r.readPixel(static_cast<int>(px.x), static_cast<int>(px.y));
    }

    Scene scene;
};

// 0.02 is about five of 255 levels, enough for rounding in blends. Alpha is not compared.
void expectColor(Color got, Color want) {
    EXPECT_NEAR(got.r, want.r, 0.02f);
    EXPECT_NEAR(got.g, want.g, 0.02f);
    EXPECT_NEAR(got.b, want.b, 0.02f);
}

TEST_F(RendererTest, ImagesDrawInDesignSpaceScaledToTheTarget) {
    Renderer r(360, 640);
    r.clearColor = Color::rgb(0x202020);
    rect("red", {0, 0}, {100, 100}, Color{1, 0, 0, 1});
    rect("blue", {200, 400}, {100, 100}, Color{0, 0, 1, 1});
    r.draw(scene);
    expectColor(at(r, {0, 0}), {1, 0, 0, 1});
    expectColor(at(r, {200, 400}), {0, 0, 1, 1});
    // The mirror image of the blue square's centre: a flipped axis pair would put blue here
    // instead of the background.
    expectColor(at(r, {-200, -400}), Color::rgb(0x202020));
    EXPECT_EQ(r.readPixel(180, 320).r, at(r, {0, 0}).r);  // the centre pixel is the origin
    // At half scale this point lands on (241.5, 342.5), so the way back works only if
    // designToPixel keeps the fraction.
    Vec2 back = r.pixelToDesign(r.designToPixel({123, -45}));
    EXPECT_NEAR(back.x, 123, 1e-3f);
    EXPECT_NEAR(back.y, -45, 1e-3f);
}

TEST_F(RendererTest, WideTargetIsLetterboxed) {
    Renderer r(720, 640);  // twice as wide as the design aspect needs
    r.clearColor = Color::white();
    r.draw(scene);
    // The height limits the scale to one half, so the picture is 360 pixels wide and spans x 180
    // to 540. Column 10 lies in the left bar, which stays black whatever clearColor is.
    expectColor(r.readPixel(10, 320), Color::black());
    expectColor(r.readPixel(360, 320), Color::white());
}

TEST_F(RendererTest, LaterSiblingsSortingOrderAndAlphaGroups) {
    Renderer r(360, 640);
    Node& low = rect("low", {0, 0}, {200, 200}, Color{1, 0, 0, 1});
    rect("top", {0, 0}, {200, 200}, Color{0, 1, 0, 1});
    r.draw(scene);
    expectColor(at(r, {0, 0}), {0, 1, 0, 1});
    // One is enough to lift the earlier sibling above the later one, whose order was left at its
    // default.
    low.setSortingOrder(1);
    r.draw(scene);
    expectColor(at(r, {0, 0}), {1, 0, 0, 1});

    // The group fades the image on its own node too: half red over the green below gives 0.5 of
    // each. The sorting order set before still holds, or the result would be plain green.
    low.add<AlphaGroup>(0.5f);
    r.draw(scene);
    expectColor(at(r, {0, 0}), {0.5f, 0.5f, 0, 1});
}

TEST_F(RendererTest, ClippedChildrenStayInsideTheirParent) {
    Renderer r(360, 640);
    Node& view = rect("view", {0, 0}, {200, 200}, Color{0, 0, 1, 1});
    view.setClipChildren(true);
    rect("wide", {0, 0}, {600, 50}, Color{1, 0, 0, 1}, &view);
    r.draw(scene);
    expectColor(at(r, {50, 0}), {1, 0, 0, 1});
    // The child reaches x = 300 but its parent ends at x = 100, so this point is inside the child
    // and outside the clip.
    expectColor(at(r, {200, 0}), Color::black());
}

TEST_F(RendererTest, FilledImagesShowOnlyTheirPart) {
    Renderer r(360, 640);
    // get returns a pointer, and [0] turns it into a reference to that one image.
    auto& h = rect("h", {0, 300}, {200, 100}, Color{1, 0, 0, 1}).get<Image>()[0];
    h.setFillMethod(FillMethod::Horizontal);
    h.setFillAmount(0.5f);
    auto& radial = rect("radial", {0, -300}, {200, 200}, Color{0, 1, 0, 1}).get<Image>()[0];
    radial.setFillMethod(FillMethod::Radial360);
    radial.setFillAmount(0.25f);  // from 12 to 3 o'clock
    r.draw(scene);
    // Half of a 200 wide bar filled from the left covers x -100 to 0, so -50 is lit and 50 is not.
    expectColor(at(r, {-50, 300}), {1, 0, 0, 1});
    expectColor(at(r, {50, 300}), Color::black());
    // The three points lie in the top right, top left and bottom right quarters round the centre
    // {0, -300}. A fill that ran the other way or started elsewhere would light one of the dark
    // ones.
    expectColor(at(r, {50, -250}), {0, 1, 0, 1});
    expectColor(at(r, {-50, -250}), Color::black());
    expectColor(at(r, {50, -350}), Color::black());
}

TEST_F(RendererTest, ParticlesDrawInTheirStartColour) {
    Renderer r(360, 640);
    auto& burst = scene.root().addChild("fx").add<ParticleBurst>();
    burst.setStartColor(Color{0, 1, 0, 1});
    burst.play();
    r.draw(scene);
    bool green = false;
    // Positions can be read as design points because the node stays at the origin. One green
    // particle is enough, and a burst that made none fails as well.
    for (const auto& p : burst.particles()) {
        Color c = at(r, p.position);
        green = green || (c.g > 0.9f && c.r < 0.1f);
    }
    EXPECT_TRUE(green);
}

TEST_F(RendererTest, SpriteIsTintedAndMissingSpriteFallsBackToItsColour) {
    Renderer r(360, 640);
    Node& s = rect("sprite", {0, 0}, {160, 96}, Color{1, 0, 0, 1});
    s.get<Image>()->setSprite("button");
    Node& missing = rect("missing", {0, 300}, {100, 100}, Color{0, 0, 1, 1});
    missing.get<Image>()->setSprite("no_such_sprite");
    r.draw(scene);
    // Without this check a sprite that failed to load would still pass the two below, because its
    // fallback is the same plain red.
    ASSERT_NE(r.textures().get("button").texture, nullptr);
    Color c = at(r, {0, 0});
    EXPECT_GT(c.r, 0.3f);
    EXPECT_LT(c.g, 0.05f);  // a white or grey picture multiplied by red
    expectColor(at(r, {0, 300}), {0, 0, 1, 1});
}

TEST_F(RendererTest, TextDrawsGlyphsInEveryScriptAndIsMadeOncePerChange) {
    Renderer r(720, 1280);
    const char* samples[] = {"Score 12,345", "Новая игра", "开始游戏", "ゲーム", "नया खेल"};
    std::vector<Text*> texts;
    float y = 400;
    for (const char* s : samples) {
        Node& n = scene.root().addChild(s);
        n.setPosition({0, y});
        n.setSize({600, 100});
        // The pointers are used after the loop to change the first text, so components must stay
        // where they are while further nodes are added.
        texts.push_back(&n.add<Text>(s, 48));
        y -= 150;
    }
    r.draw(scene);
    y = 400;
    for (const char* s : samples) {
        SCOPED_TRACE(s);
        int lit = 0;
        // Samples 200 by 21 points round each text's centre; the target has one pixel per design
        // unit. The rows are 150 units apart, so one sample grid does not reach into the next
        // text.
        for (int dx = -300; dx < 300; dx += 3)
            for (int dy = -30; dy <= 30; dy += 3)
                if (at(r, {static_cast<float>(dx), y + static_cast<float>(dy)}).r > 0.5f) ++lit;
        EXPECT_GT(lit, 20);
        y -= 150;
    }
    // Colour changes reuse the picture; a new text makes a new one.
    std::uint64_t made = r.textRenders();
    // One draw made one picture for each sample. The count is kept as the base for the two checks
    // that follow.
    EXPECT_EQ(made, std::size(samples));
    texts[0]->setColor(Color{1, 0, 0, 1});
    r.draw(scene);
    EXPECT_EQ(r.textRenders(), made);
    texts[0]->setText("Score 99");
    r.draw(scene);
    EXPECT_EQ(r.textRenders(), made + 1);
    std::filesystem::path png = std::filesystem::temp_directory_path() / "td_render_text.png";
    EXPECT_TRUE(r.writePng(png));
    // file_size throws when the file does not exist, so a write that left nothing behind also
    // fails here.
    EXPECT_GT(std::filesystem::file_size(png), 1000u);
    std::filesystem::remove(png);
}

struct AlignCase {
    const char* name;
    TextAlign align;
    Vec2 litAt;   // a point (relative to the rect's centre) inside the text
    Vec2 darkAt;  // a point on the opposite side
};

// RendererTest already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class TextAlignTest : public RendererTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignTest, TextSitsWhereItsAlignmentPutsIt) {
    Renderer r(720, 1280);
    Node& n = scene.root().addChild("t");
    n.setSize({600, 300});
    auto& t = n.add<Text>("MMMM", 60);
    t.setAlignment(GetParam().align);
    r.draw(scene);
    // Bright pixels near the expected point (glyphs have gaps, so look around it).
    auto litNear = [&](Vec2 p) {
        for (int dx = -40; dx <= 40; dx += 4)
            for (int dy = -20; dy <= 20; dy += 4)
                if (at(r, p + Vec2{static_cast<float>(dx), static_cast<float>(dy)}).r > 0.5f) return true;
        return false;
    };
    EXPECT_TRUE(litNear(GetParam().litAt));
    EXPECT_FALSE(litNear(GetParam().darkAt));
}

// The name goes into the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Alignments, TextAlignTest,
                         ::testing::Values(AlignCase{"upper_left", TextAlign::UpperLeft, {-240, 120}, {240, -120}},
                                           AlignCase{"middle_center", TextAlign::MiddleCenter, {0, 0}, {-240, 120}},
                                           AlignCase{"lower_right", TextAlign::LowerRight, {240, -120}, {-240, 120}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RendererTest, LongTextWrapsInsideItsRectangle) {
    Renderer r(720, 1280);
    Node& n = scene.root().addChild("t");
    n.setSize({300, 400});
    n.add<Text>("one two three four five six seven eight", 40);
    r.draw(scene);
    int litOutside = 0, litInside = 0;
    // Scans well past the box, whose sides are at x = -150 and 150, so that a line left unwrapped
    // would be caught there. The inside count keeps an empty picture from passing.
    for (int x = -340; x <= 340; x += 4)
        for (int y = -150; y <= 150; y += 4) {
            bool lit = at(r, {static_cast<float>(x), static_cast<float>(y)}).r > 0.5f;
            (std::abs(x) > 150 ? litOutside : litInside) += lit ? 1 : 0;
        }
    EXPECT_GT(litInside, 50);
    EXPECT_EQ(litOutside, 0);
}

struct FitDrawCase {
    const char* name;
    const char* text;
    Vec2 box;
    bool fit;
    bool spills;  // lit pixels beside the box
};

class TextFitDrawTest : public RendererTest, public ::testing::WithParamInterface<FitDrawCase> {};

// A caption longer than its box: drawn as it is it runs out at both sides;
// in fit mode it shrinks (or wraps, where the box is tall enough) inside.
TEST_P(TextFitDrawTest, CaptionStaysInsideItsBoxOnlyInFitMode) {
    const FitDrawCase& c = GetParam();
    Renderer r(720, 1280);
    Node& n = scene.root().addChild("t");
    n.setSize(c.box);
    auto& t = n.add<Text>(c.text, 34);
    t.setFont("font/font_ru");
    // With normal wrapping off, line breaks in these captions can come only from fit mode.
    t.setWrap(false);
    if (c.fit) t.setFit(20);
    r.draw(scene);
    int inside = 0, beside = 0;
    for (int x = -300; x <= 300; x += 2)
        for (int y = -60; y <= 60; y += 2) {
            const bool lit = at(r, {static_cast<float>(x), static_cast<float>(y)}).r > 0.5f;
            (std::abs(x) > c.box.x / 2 ? beside : inside) += lit ? 1 : 0;
        }
    EXPECT_GT(inside, 20);
    // A single lit sample beside the box counts as spilling. For a box 152 wide the first column
    // beside it is x = 78.
    EXPECT_EQ(beside > 0, c.spills) << beside;
}

// The first two rows differ only in the fit flag: the spill in the first shows that the caption
// really is too long at size 34, so the second cannot pass by chance.
INSTANTIATE_TEST_SUITE_P(
    Captions, TextFitDrawTest,
    ::testing::Values(FitDrawCase{"plain_caption_runs_out", "Поделиться", {152, 96}, false, true},
                      FitDrawCase{"fitted_caption_shrinks", "Поделиться", {152, 96}, true, false},
                      FitDrawCase{"fitted_caption_wraps", "Tidak, terima kasih", {150, 96}, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A window draws a frame only when its picture differs from the last one
// drawn; every kind of change to what shows must count as a difference.
TEST_F(RendererTest, UnchangedSceneIsNotDrawnAgainAndEveryVisibleChangeIs) {
    Renderer r(360, 640);
    Node& tile = rect("tile", {0, 0}, {100, 100}, Color{1, 0, 0, 1});
    Node& sprite = rect("sprite", {0, 300}, {160, 96}, Color::white());
    sprite.get<Image>()->setSprite("button");
    Node& bar = rect("bar", {0, -300}, {200, 40}, Color{0, 1, 0, 1});
    bar.get<Image>()->setFillMethod(FillMethod::Horizontal);
    bar.get<Image>()->setFillAmount(0.5f);
    Node& spun = rect("spun", {-200, 0}, {60, 60}, Color{0, 0, 1, 1});
    spun.setRotation(30);  // drawn as triangles, not rectangles
    Node& box = rect("box", {200, 0}, {80, 80}, Color::black());
    box.setClipChildren(true);
    Node& inner = rect("inner", {0, 0}, {200, 200}, Color::white(), &box);
    Node& label = scene.root().addChild("label");
    label.setPosition({0, 500});
    label.setSize({300, 80});
    Text& text = label.add<Text>("12", 48);
    // Its alpha is zero, so it adds nothing to the picture; moving it later must not cause a draw.
    Node& hidden = rect("hidden", {0, -500}, {50, 50}, Color{1, 1, 1, 0});

    // Nothing has been drawn yet, so the first call must draw. The second sees the same scene and
    // must not.
    ASSERT_TRUE(r.drawIfChanged(scene));
    EXPECT_FALSE(r.drawIfChanged(scene));

    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // The changes add up and their order matters: each is made on top of those before it, and the
    // tile is switched off only after its other changes, which would not show otherwise. Some move
    // no pixel, such as sorting a tile that overlaps nothing or shifting a child that still fills
    // its clip, yet they must count. The last two change the renderer and not the scene.
    const Case cases[] = {
        {"moved", [&] { tile.setPosition({10, 0}); }},
        {"resized", [&] { tile.setSize({120, 100}); }},
        {"recoloured", [&] { tile.get<Image>()->setColor({0, 1, 0, 1}); }},
        {"faded", [&] { tile.add<AlphaGroup>(0.5f); }},
        {"sorting order", [&] { tile.setSortingOrder(2); }},
        {"switched off", [&] { tile.setActive(false); }},
        {"another sprite", [&] { sprite.get<Image>()->setSprite("no_such_sprite"); }},
        {"fill amount", [&] { bar.get<Image>()->setFillAmount(0.75f); }},
        {"rotation", [&] { spun.setRotation(45); }},
        {"clip moved", [&] { box.setSize({90, 80}); }},
        {"clipped child moved", [&] { inner.setPosition({5, 0}); }},
        {"text of the same size", [&] { text.setText("21"); }},
        {"text colour", [&] { text.setColor({1, 0, 0, 1}); }},
        {"background", [&] { r.clearColor = Color::white(); }},
        {"target lost the picture", [&] { r.invalidate(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        EXPECT_TRUE(r.drawIfChanged(scene));
        // The repeat shows that the change was remembered as the last picture drawn, so one change
        // costs one frame.
        EXPECT_FALSE(r.drawIfChanged(scene));
    }

    // Values set again, and changes to what draws nothing, show nothing new.
    bar.get<Image>()->setFillAmount(0.75f);
    spun.setRotation(45);
    hidden.setPosition({40, -500});
    EXPECT_FALSE(r.drawIfChanged(scene));

    // What is drawn is the new picture; a draw always draws.
    tile.setActive(true);
    // The alpha group added in the loop is still on the tile, which is why the colour below is
    // mixed with the background.
    tile.setSortingOrder(0);
    tile.setPosition({0, 0});
    tile.get<Image>()->setColor({1, 0, 1, 1});
    ASSERT_TRUE(r.drawIfChanged(scene));
    expectColor(at(r, {0, 0}), {1, 0.5f, 1, 1});  // half faded over the white background
    // Drawing again must start from a cleared target: blending over the old frame would bring
    // green from 0.5 down to 0.25.
    r.draw(scene);
    expectColor(at(r, {0, 0}), {1, 0.5f, 1, 1});
    // A plain draw also records its picture, so the next conditional one has nothing to do.
    EXPECT_FALSE(r.drawIfChanged(scene));
}

}  // namespace
}  // namespace engine

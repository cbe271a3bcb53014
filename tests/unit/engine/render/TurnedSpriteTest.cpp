// Sprites turned by quarter turns or mirrored are drawn as copies of whole
// pixels; each must show its picture the way its transform turns it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/render/Renderer.h"
#include "engine/res/Png.h"
#include "engine/res/Resources.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// A picture of four coloured quarters: red top left, green top right, blue
// bottom left, yellow bottom right.
class TurnedSpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() / ("td-turned-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "sprites");
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(s, nullptr);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const Uint32 c = y < 16 ? (x < 16 ? 0xffff0000u : 0xff00ff00u) : (x < 16 ? 0xff0000ffu : 0xffffff00u);
                *reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4) = c;
            }
        std::string error;
        ASSERT_TRUE(savePng(*s, root / "sprites" / "quarters.png", error)) << error;
        SDL_FreeSurface(s);
        Resources::setRoot(root);
    }
    void TearDown() override {
        Resources::setRoot(TD_ASSET_DIR);
        std::filesystem::remove_all(root);
    }

    // The quarter's letter (R, G, B, Y) at a design point, '.' for anything else.
    static char colourAt(const Renderer& r, Vec2 design) {
        const Vec2 px = r.designToPixel(design);
        const Color c = r.readPixel(static_cast<int>(px.x), static_cast<int>(px.y));
        if (c.r > 0.9f && c.g > 0.9f && c.b < 0.1f) return 'Y';
        if (c.r > 0.9f && c.g < 0.1f && c.b < 0.1f) return 'R';
        if (c.g > 0.9f && c.r < 0.1f && c.b < 0.1f) return 'G';
        if (c.b > 0.9f && c.r < 0.1f && c.g < 0.1f) return 'B';
        return '.';
    }

    std::filesystem::path root;
};

// Where the four quarters show, read at four points round the sprite's centre.
struct Points {
    Vec2 at[4];
};
constexpr Points kCorners{{{-30, 30}, {30, 30}, {-30, -30}, {30, -30}}};  // top left, top right, bottom left, bottom right
constexpr Points kSides{{{-45, 0}, {0, 45}, {0, -45}, {45, 0}}};          // left, top, bottom, right

TEST_F(TurnedSpriteTest, SpritesTurnedByExactlyNinetyDegreesNoLongerDrawTheWrongWay) {
    struct Case {
        const char* name;
        float degrees;
        Vec2 scale;
        float parentDegrees;
        Points points;
        const char* colours;  // at the four points
    };
    // Turns are counter-clockwise.
    const Case cases[] = {
        {"unturned", 0, {1, 1}, 0, kCorners, "RGBY"},
        {"a quarter turn", 90, {1, 1}, 0, kCorners, "GYRB"},
        {"a quarter turn back", -90, {1, 1}, 0, kCorners, "BRYG"},
        {"three quarter turns", 270, {1, 1}, 0, kCorners, "BRYG"},
        {"a half turn", 180, {1, 1}, 0, kCorners, "YBGR"},
        {"an eighth turn", 45, {1, 1}, 0, kSides, "RGBY"},
        {"mirrored left to right", 0, {-1, 1}, 0, kCorners, "GRYB"},
        {"mirrored top to bottom", 0, {1, -1}, 0, kCorners, "BYRG"},
        {"mirrored and a quarter turn", 90, {-1, 1}, 0, kCorners, "RBGY"},
        {"stretched and a quarter turn", 90, {0.8f, 1.3f}, 0, kCorners, "GYRB"},
        {"turned by its parent", 0, {1, 1}, 90, kCorners, "GYRB"},
        {"turned back by its parent", 45, {1, 1}, -135, kCorners, "BRYG"},
    };
    // At the design size (one pixel a unit) and scaled down.
    for (const int width : {720, 540}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(width) + " pixels wide");
            Scene scene;
            Node& parent = scene.root().addChild("parent");
            parent.setRotation(c.parentDegrees);
            Node& sprite = parent.addChild("sprite");
            sprite.setSize({120, 120});
            sprite.setRotation(c.degrees);
            sprite.setScale(c.scale);
            sprite.add<Image>(Color::white()).setSprite("quarters");
            Renderer r(width, width * 16 / 9);
            r.draw(scene);
            std::string seen;
            for (const Vec2& p : c.points.at) seen += colourAt(r, p);
            EXPECT_EQ(seen, c.colours);
        }
    }
}

}  // namespace
}  // namespace engine

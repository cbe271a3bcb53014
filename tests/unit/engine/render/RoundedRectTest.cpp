// A plain rounded rectangle is drawn in pieces (body rectangles and corner
// fans); a translucent one must still cover every pixel of its shape exactly
// once: no seam drawn twice, no gap, and round corners.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/res/Resources.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

struct Shape {
    const char* name;
    int width, height;  // target pixels (the design space is scaled to fit)
    Vec2 position, size;
    float radius;
};

class RoundedRectTest : public ::testing::TestWithParam<Shape> {};

TEST_P(RoundedRectTest, TranslucentFillCoversItsShapeOnceWithRoundCorners) {
    const Shape& s = GetParam();
    Resources::setRoot(TD_ASSET_DIR);
    Scene scene;
    Node& n = scene.root().addChild("box");
    n.setPosition(s.position);
    n.setSize(s.size);
    n.add<Image>(Color{1, 1, 1, 0.5f}).setCornerRadius(s.radius);
    Renderer r(s.width, s.height);
    r.draw(scene);

    const auto pixels = r.readPixels();
    std::size_t covered = 0;
    for (std::uint32_t p : pixels) {
        const int blue = static_cast<int>(p & 0xff);
        if (blue == 0) continue;
        ++covered;
        // Half white over black, once: a pixel drawn twice would be three quarters white.
        // (Software blending of rectangles and of triangles rounds one level apart.)
        ASSERT_NEAR(blue, 128, 1);
        ASSERT_EQ(p & 0xffffff, (p & 0xff) * 0x010101u);
    }
    const float scale = std::min(s.width / Scene::kDesignWidth, s.height / Scene::kDesignHeight);
    const float rad = std::min({s.radius, s.size.x / 2, s.size.y / 2}) * scale;
    // No gap: every pixel whose centre is inside the shape by a pixel is covered.
    const Vec2 tl = r.designToPixel({s.position.x - s.size.x / 2, s.position.y + s.size.y / 2});
    const Vec2 br = r.designToPixel({s.position.x + s.size.x / 2, s.position.y - s.size.y / 2});
    auto insideByAPixel = [&](float x, float y) {
        const float cx = std::clamp(x, tl.x + rad, br.x - rad), cy = std::clamp(y, tl.y + rad, br.y - rad);
        return x > tl.x + 1 && x < br.x - 1 && y > tl.y + 1 && y < br.y - 1 && std::hypot(x - cx, y - cy) < rad - 1;
    };
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
            if (insideByAPixel(x + 0.5f, y + 0.5f))
                ASSERT_NE(pixels[static_cast<std::size_t>(y) * s.width + x] & 0xff, 0u) << "gap at " << x << "," << y;
    const double area = s.size.x * scale * s.size.y * scale - (4 - 3.14159265) * rad * rad;
    EXPECT_NEAR(static_cast<double>(covered), area, area * 0.02 + 4 * (s.size.x + s.size.y) * scale * 0.02);
    // The rectangle's corner pixel stays outside the rounding.
    const Vec2 corner = r.designToPixel({s.position.x - s.size.x / 2, s.position.y + s.size.y / 2});
    EXPECT_EQ(r.readPixel(static_cast<int>(std::ceil(corner.x - 0.5f)), static_cast<int>(std::ceil(corner.y - 0.5f))).r, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, RoundedRectTest,
                         ::testing::Values(Shape{"panel_at_window_scale", 540, 960, {10.3f, -20.7f}, {300, 200}, 24},
                                           Shape{"cell_at_half_scale", 360, 640, {-101.1f, 33.3f}, {102, 102}, 14},
                                           Shape{"bar_with_its_largest_radius", 540, 960, {0.4f, 0.6f}, {400, 30}, 15},
                                           Shape{"small_radius", 720, 1280, {5.5f, 5.5f}, {80, 60}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine

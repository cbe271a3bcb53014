#include "engine/render/ImageMesh.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct AreaCase {
    const char* name;
    ImageMesh::Shape shape;
    float expectedFraction;
};

class ImageMeshAreaTest : public ::testing::TestWithParam<AreaCase> {};

// Each shape covers exactly the part of the rectangle its fill asks for.
TEST_P(ImageMeshAreaTest, CoversItsShareOfTheRectangle) {
    const Rect r{-100, -50, 200, 100};
    Mesh m;
    ImageMesh::build(r, GetParam().shape, m);
    EXPECT_NEAR(ImageMesh::area(m), GetParam().expectedFraction * r.w * r.h, r.w * r.h * 0.002f);
    for (const MeshVertex& v : m.vertices) {
        EXPECT_GE(v.uv.x, -1e-5f);
        EXPECT_LE(v.uv.x, 1 + 1e-5f);
        EXPECT_GE(v.uv.y, -1e-5f);
        EXPECT_LE(v.uv.y, 1 + 1e-5f);
    }
}

ImageMesh::Shape fill(FillMethod m, float amount, int origin = 0, bool cw = true) {
    ImageMesh::Shape s;
    s.fill = m;
    s.amount = amount;
    s.origin = origin;
    s.clockwise = cw;
    return s;
}

ImageMesh::Shape sliced(float border) {
    ImageMesh::Shape s;
    s.border = border;
    s.borderUv = {0.25f, 0.25f};
    return s;
}

constexpr float kRoundedShare = 1 - (4 - 3.14159265f) * 20 * 20 / 20000;
// The fill amount is a share of the turn, not of the area: 0.8 of a turn from
// the bottom is three quarters plus an 18 degree wedge of the last quarter,
// whose area is tan(18 degrees) / 2 of that quarter.
constexpr float kRadialShare = (3 + 0.32491970f / 2) / 4;

INSTANTIATE_TEST_SUITE_P(
    Shapes, ImageMeshAreaTest,
    ::testing::Values(AreaCase{"plain", {}, 1}, AreaCase{"horizontal_third", fill(FillMethod::Horizontal, 1.0f / 3), 1.0f / 3},
                      AreaCase{"vertical_from_top", fill(FillMethod::Vertical, 0.25f, 1), 0.25f},
                      AreaCase{"radial_quarter", fill(FillMethod::Radial360, 0.25f), 0.25f},
                      AreaCase{"radial_most_counter_clockwise", fill(FillMethod::Radial360, 0.8f, 2, false), kRadialShare},
                      AreaCase{"radial_empty", fill(FillMethod::Radial360, 0), 0},
                      AreaCase{"sliced", sliced(30), 1}, AreaCase{"sliced_border_wider_than_rect", sliced(400), 1},
                      AreaCase{"rounded", [] { ImageMesh::Shape s; s.cornerRadius = 20; return s; }(), kRoundedShare}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ImageMeshTest, HorizontalFillFromTheRightMapsTheRightPartOfThePicture) {
    Mesh m;
    ImageMesh::build({0, 0, 100, 10}, fill(FillMethod::Horizontal, 0.25f, 1), m);
    ASSERT_EQ(m.vertices.size(), 4u);
    EXPECT_FLOAT_EQ(m.vertices[0].pos.x, 75);
    EXPECT_FLOAT_EQ(m.vertices[0].uv.x, 0.75f);
    EXPECT_FLOAT_EQ(m.vertices[1].uv.x, 1);
}

}  // namespace
}  // namespace engine

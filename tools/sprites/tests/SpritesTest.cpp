/*
 * Unit tests that pin down the sprite tool from shape maths up to the image on disk. Shapes are
 * signed distance functions, a Canvas turns them into pixel coverage and blends colour over what
 * is there, and catalogue entries are rendered into such canvases. The last test sends one canvas
 * through a PNG and back. Tests share no state, so they can run in any order.
 */
#include <cmath>
#include <filesystem>
#include <set>

#include <SDL.h>
#include "engine/res/Png.h"
#include <gtest/gtest.h>

#include "Canvas.h"
#include "Catalogue.h"
#include "Shapes.h"

namespace sprites {
namespace {

TEST(Canvas, EdgesAreAntialiasedAndInsideIsSolid) {
    Canvas c(32, 32);
    c.fill(circle(16, 16, 10), rgb(0xFF0000));
    EXPECT_FLOAT_EQ(c.at(16, 16).a, 1.0F);
    EXPECT_FLOAT_EQ(c.at(1, 1).a, 0.0F);
    // The edge runs through the centres of columns 5 and 26: those pixels are
    // half covered, their inner neighbours fully, their outer ones not at all.
    Canvas edge(32, 32);
    // The arguments are a centre and half extents, so the square spans 16 - 10.5 = 5.5 to 26.5.
    // Pixel centres sit at x + 0.5, which puts both edges exactly on a centre.
    edge.fill(roundRect(16, 16, 10.5F, 10.5F, 0), grey(1.0F));
    EXPECT_NEAR(edge.at(26, 16).a, 0.5F, 0.01F);
    EXPECT_NEAR(edge.at(5, 16).a, 0.5F, 0.01F);
    EXPECT_NEAR(edge.at(25, 16).a, 1.0F, 0.01F);
    EXPECT_NEAR(edge.at(27, 16).a, 0.0F, 0.01F);
}

TEST(Canvas, OverCompositingKeepsStraightColour) {
    Canvas c(4, 4);
    c.fill(roundRect(2, 2, 4, 4, 0), rgb(0x0000FF));
    // Half-transparent red over opaque blue gives red 0.5, blue 1 * (1 - 0.5) = 0.5 and alpha 0.5
    // + 1 * 0.5 = 1. Both rectangles reach from -2 to 6, past the 4 by 4 canvas, so no edge
    // coverage disturbs these numbers.
    c.fill(roundRect(2, 2, 4, 4, 0), rgb(0xFF0000, 0.5F));
    const Color px = c.at(1, 1);
    EXPECT_NEAR(px.r, 0.5F, 1e-4);
    EXPECT_NEAR(px.b, 0.5F, 1e-4);
    EXPECT_NEAR(px.a, 1.0F, 1e-4);
    const Color tinted = c.tinted(rgb(0x00FF00)).at(1, 1);
    EXPECT_NEAR(tinted.r, 0.0F, 1e-4);
    EXPECT_NEAR(tinted.a, 1.0F, 1e-4);
}

TEST(Shapes, CombinationsAndPolygonsHaveTheRightSign) {
    struct Case {
        const char* what;
        Sdf shape;
        float x, y;
        bool inside;
    };
    const Sdf square = polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    const Case cases[] = {
        {"polygon centre", square, 5, 5, true},
        {"polygon outside", square, 15, 5, false},
        {"ring hole", subtract(circle(0, 0, 10), circle(0, 0, 5)), 0, 0, false},
        {"ring body", subtract(circle(0, 0, 10), circle(0, 0, 5)), 7, 0, true},
        {"union second part", unite(circle(0, 0, 2), circle(10, 0, 2)), 10, 1, true},
        {"intersection gap", intersect(circle(0, 0, 5), circle(8, 0, 5)), 0, 0, false},
        {"star tip", star(0, 0, 10, 4), 0, -9, true},
        {"star notch", star(0, 0, 10, 4), 0, 6, false},
        {"heart centre", heart(0, 0, 10), 0, 0, true},
        {"capsule end", capsule({0, 0}, {10, 0}, 2), 11.5F, 0, true},
        {"arc swept side", arc(0, 0, 10, 2, 0, 3.14159F / 2), 0, 10, true},
        {"arc open side", arc(0, 0, 10, 2, 0, 3.14159F / 2), 0, -10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Negative means inside, and a distance of exactly zero counts as outside, so new cases
        // should keep clear of the outline. For example, the capsule point at 11.5 lies 1.5 past
        // the end point, within the radius of 2.
        EXPECT_EQ(c.shape(c.x, c.y) < 0, c.inside);
    }
}

TEST(Catalogue, NamesAreUniqueAndEverySpriteDrawsSomething) {
    std::set<std::string> names;
    for (const SpriteDef& d : catalogue()) {
        SCOPED_TRACE(d.name);
        EXPECT_TRUE(names.insert(d.name).second);
        const Canvas c = render(d);
        float ink = 0;
        bool greyOnly = true;
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x) {
                const Color p = c.at(x, y);
                ink += p.a;
                // Fully transparent pixels are skipped because their colour is never seen.
                if (p.a > 0 && (std::abs(p.r - p.g) > 1e-3 || std::abs(p.g - p.b) > 1e-3)) greyOnly = false;
            }
        // Ink is the summed alpha, so a 64 by 64 sprite needs more than 204.8 fully opaque pixels'
        // worth.
        EXPECT_GT(ink, 0.05F * c.width() * c.height());
        EXPECT_EQ(c.rgba8(), render(d).rgba8()) << "not reproducible";
        // A tinted sprite must be grey, or the tint would shift its hue.
        if (d.tinted) EXPECT_TRUE(greyOnly);
    }
    for (const std::string& s : symbolNames()) EXPECT_TRUE(names.count("g3_sym_" + s)) << s;
}

TEST(Catalogue, SymbolsDifferFromEachOther) {
    std::vector<Canvas> shapes;
    for (const std::string& s : symbolNames()) {
        for (const SpriteDef& d : catalogue())
            if (d.name == "g3_sym_" + s) shapes.push_back(render(d));
    }
    for (std::size_t i = 0; i < shapes.size(); ++i)
        for (std::size_t j = i + 1; j < shapes.size(); ++j) {
            float diff = 0;
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x) diff += std::abs(shapes[i].at(x, y).a - shapes[j].at(x, y).a);
            // Only alpha is compared, so a difference in colour alone does not count. The
            // threshold equals 60 pixels flipping from clear to opaque, about 1.5% of the 64 by 64
            // block.
            EXPECT_GT(diff, 60.0F) << symbolNames()[i] << " and " << symbolNames()[j] << " look alike";
        }
}

TEST(Png, WrittenPixelsReadBack) {
    Canvas c(16, 8);
    c.fill(roundRect(4, 4, 4, 4, 0), rgb(0x3366CC));
    const auto path = std::filesystem::temp_directory_path() / "tessel_sprite_roundtrip.png";
    std::string error;
    ASSERT_TRUE(savePng(c, path.string(), error)) << error;
    engine::SurfacePtr raw = engine::loadPng(path, error);
    ASSERT_NE(raw, nullptr) << error;
    // RGBA32 fixes the byte order in memory as R, G, B, A on any endianness, which the byte
    // offsets below rely on.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0);
    const auto* px = static_cast<const std::uint8_t*>(s->pixels);
    EXPECT_EQ(s->w, 16);
    EXPECT_EQ(s->h, 8);
    // Rows are stepped by pitch, since a surface may pad them. The square covers columns 0 to 7,
    // so pixel (2, 2) is filled and (12, 2) stays transparent.
    EXPECT_EQ(px[2 * s->pitch + 2 * 4 + 0], 0x33);
    EXPECT_EQ(px[2 * s->pitch + 2 * 4 + 2], 0xCC);
    EXPECT_EQ(px[2 * s->pitch + 2 * 4 + 3], 255);
    EXPECT_EQ(px[2 * s->pitch + 12 * 4 + 3], 0);
    SDL_FreeSurface(s);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace sprites

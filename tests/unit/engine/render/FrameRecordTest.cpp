#include "engine/render/FrameRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace engine {
namespace {

// Records are only compared here, never replayed, so the texture needs no storage behind it.
SDL_Texture* const kPicture = reinterpret_cast<SDL_Texture*>(0x1000);

struct Variation {
    int width = 360;
    SDL_Color background{32, 32, 32, 255};
    bool clipped = false;
    SDL_Color fill{255, 0, 0, 255};
    float fillX = 10;
    std::uint64_t textureId = 7;
    float vertexY = 50;
};

FrameRecord record(const Variation& v) {
    FrameRecord r;
    r.begin(v.width, 640, SDL_FRect{0, 0, 360, 640}, v.background);
    const SDL_FRect rect{v.fillX, 20, 100, 50};
    r.fillRects(&rect, 1, v.fill);
    const SDL_Rect clip{0, 0, 200, 200};
    r.setClip(v.clipped ? &clip : nullptr);
    const SDL_Rect src{0, 0, 64, 32};
    r.copies(kPicture, v.textureId, &src, &rect, 1, SDL_Color{255, 255, 255, 255});
    const SDL_Vertex vertices[3] = {{{0, 0}, {0, 0, 255, 255}, {0, 0}}, {{40, 0}, {0, 0, 255, 255}, {0, 0}},
                                    {{20, v.vertexY}, {0, 0, 255, 255}, {0, 0}}};
    const int indices[3] = {0, 1, 2};
    r.triangles(nullptr, 0, vertices, 3, indices, 3);
    return r;
}

TEST(FrameRecordTest, EqualOnlyWhenEveryCallIsTheSame) {
    EXPECT_TRUE(record({}) == record({}));

    struct Case {
        const char* name;
        std::function<void(Variation&)> change;
    };
    const Case cases[] = {
        {"target size", [](Variation& v) { v.width = 400; }},
        {"background", [](Variation& v) { v.background.g = 33; }},
        {"clip", [](Variation& v) { v.clipped = true; }},
        {"fill colour", [](Variation& v) { v.fill.a = 128; }},
        {"rectangle", [](Variation& v) { v.fillX = 11; }},
        // A new text picture may get the address of the one freed before it.
        {"texture at the same address", [](Variation& v) { v.textureId = 8; }},
        {"triangle", [](Variation& v) { v.vertexY = 51; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Variation v;
        c.change(v);
        EXPECT_FALSE(record(v) == record({}));
    }
}

// A record is reused frame after frame: begin drops the calls and the clip.
TEST(FrameRecordTest, BeginForgetsThePreviousFrame) {
    const SDL_FRect design{0, 0, 360, 640};
    const SDL_FRect rect{10, 20, 100, 50};
    FrameRecord reused = record({.clipped = true});
    reused.begin(360, 640, design, SDL_Color{32, 32, 32, 255});
    reused.fillRects(&rect, 1, SDL_Color{255, 0, 0, 255});
    FrameRecord fresh;
    fresh.begin(360, 640, design, SDL_Color{32, 32, 32, 255});
    fresh.fillRects(&rect, 1, SDL_Color{255, 0, 0, 255});
    EXPECT_TRUE(reused == fresh);
}

// Damage: a frame of solid squares, each given by its left edge (pixels,
// 20 wide, at y 100..120) and its red level.
struct Square {
    float x;
    Uint8 red = 200;
};

FrameRecord squares(const std::vector<Square>& list, int width = 360) {
    FrameRecord r;
    r.begin(width, 640, SDL_FRect{0, 0, 360, 640}, SDL_Color{32, 32, 32, 255});
    for (const Square& q : list) {
        const SDL_FRect rect{q.x, 100, 20, 20};
        r.fillRects(&rect, 1, SDL_Color{q.red, 0, 0, 255});
    }
    return r;
}

bool inside(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w && inner.y + inner.h <= outer.y + outer.h;
}

TEST(FrameRecordTest, DamageCoversTheCallsThatDifferAndNothingFarFromThem) {
    const std::vector<Square> base = {{0}, {40}, {80}, {120}, {160}, {200}, {240}, {280}};
    struct Case {
        const char* name;
        std::vector<Square> now;
        std::vector<SDL_Rect> mustCover;  // the squares whose pixels change
        int mustNotReach;                 // a square's left edge that no area may reach (-1: none)
    };
    const Case cases[] = {
        {"unchanged", base, {}, -1},
        {"one recoloured", {{0}, {40}, {80}, {120, 90}, {160}, {200}, {240}, {280}}, {{120, 100, 20, 20}}, 240},
        {"one moved", {{0}, {40}, {80}, {130}, {160}, {200}, {240}, {280}}, {{120, 100, 30, 20}}, 240},
        // Calls after an inserted or removed one keep their pixels: matching is not by position.
        {"one inserted", {{0}, {40}, {60}, {80}, {120}, {160}, {200}, {240}, {280}}, {{60, 100, 20, 20}}, 160},
        {"one removed", {{0}, {40}, {120}, {160}, {200}, {240}, {280}}, {{80, 100, 20, 20}}, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto areas = squares(c.now).damageSince(squares(base));
        if (c.mustCover.empty()) {
            EXPECT_TRUE(areas.empty());
        }
        for (const SDL_Rect& need : c.mustCover)
            EXPECT_TRUE(std::any_of(areas.begin(), areas.end(), [&](const SDL_Rect& a) { return inside(a, need); }));
        if (c.mustNotReach >= 0) {
            const SDL_Rect far{c.mustNotReach, 100, 20, 20};
            for (const SDL_Rect& a : areas) EXPECT_FALSE(SDL_HasIntersection(&a, &far)) << a.x << " " << a.w;
        }
    }
    // Two overlapping calls that swap places change the picture where they overlap.
    const auto swapped = squares({{0}, {130, 90}, {120}, {280}}).damageSince(squares({{0}, {120}, {130, 90}, {280}}));
    const SDL_Rect overlap{130, 100, 10, 20};
    EXPECT_TRUE(std::any_of(swapped.begin(), swapped.end(), [&](const SDL_Rect& a) { return inside(a, overlap); }));

    // Another target size or background: all of it.
    const auto resized = squares(base, 400).damageSince(squares(base));
    ASSERT_EQ(resized.size(), 1u);
    EXPECT_EQ(resized[0].w, 400);
}

}  // namespace
}  // namespace engine

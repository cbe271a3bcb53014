#include "engine/render/FrameRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <tuple>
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
    r.copies(kPicture, v.textureId, nullptr, &src, &rect, 1, SDL_Color{255, 255, 255, 255});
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

// Calls under an opaque fill that covers a redrawn area whole are skipped
// there; whatever still shows (around the fill, through a clipped or
// translucent one, over it) is drawn as SDL draws the whole list.
TEST(FrameRecordTest, OnlyCallsHiddenUnderAnOpaqueFillAreSkipped) {
    constexpr int kSize = 64;
    struct Case {
        const char* name;
        SDL_FRect cover;
        SDL_Color colour;
        const SDL_Rect* clip;
    };
    const SDL_Rect narrow{0, 0, 30, kSize};
    const Case cases[] = {
        {"covered whole", {4, 4, 56, 56}, {90, 90, 90, 255}, nullptr},
        {"a strip uncovered", {12, 4, 48, 56}, {90, 90, 90, 255}, nullptr},
        {"the cover clipped", {4, 4, 56, 56}, {90, 90, 90, 255}, &narrow},
        {"a translucent cover", {4, 4, 56, 56}, {90, 90, 90, 200}, nullptr},
    };
    const SDL_Rect area{8, 8, 40, 40};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameRecord r;
        r.begin(kSize, kSize, SDL_FRect{0, 0, kSize, kSize}, SDL_Color{30, 60, 90, 255});
        const SDL_FRect under{0, 0, 50, 50}, over{20, 20, 10, 10};
        r.fillRects(&under, 1, SDL_Color{255, 0, 0, 255});
        r.setClip(c.clip);
        r.fillRects(&c.cover, 1, c.colour);
        r.setClip(nullptr);
        r.fillRects(&over, 1, SDL_Color{0, 0, 255, 160});
        std::vector<Uint32> seen[2];
        for (const bool direct : {false, true}) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
            SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(s);
            ASSERT_TRUE(s && sdl);
            r.replay(sdl, {area}, direct ? s : nullptr);
            for (int y = area.y; y < area.y + area.h; ++y)
                for (int x = area.x; x < area.x + area.w; ++x)
                    seen[direct].push_back(*reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4));
            SDL_DestroyRenderer(sdl);
            SDL_FreeSurface(s);
        }
        int differ = 0;
        for (std::size_t i = 0; i < seen[0].size(); ++i)
            for (int shift : {0, 8, 16})  // SDL rounds a blend a step apart
                if (std::abs(static_cast<int>((seen[0][i] >> shift) & 0xff) - static_cast<int>((seen[1][i] >> shift) & 0xff)) > 2) {
                    ++differ;
                    break;
                }
        EXPECT_EQ(differ, 0);
    }
}

// Targets without a surface to copy into directly go through SDL, which
// turns and mirrors pictures its own way: both must lay the picture the same.
TEST(FrameRecordTest, TurnedCopiesLookTheSameThroughSdlAsDrawnDirectly) {
    constexpr int kSize = 64;
    auto surface = [](int w, int h) { return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888); };
    SDL_Surface* picture = surface(12, 20);  // every pixel its own colour, half of them translucent
    ASSERT_NE(picture, nullptr);
    for (int y = 0; y < picture->h; ++y)
        for (int x = 0; x < picture->w; ++x)
            *reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch + x * 4) =
                ((x + y) % 2 ? 0xff000000u : 0x80000000u) | static_cast<Uint32>(x * 20) << 16 | static_cast<Uint32>(y * 12) << 8 | 0x40u;
    SDL_Surface* viaSdl = surface(kSize, kSize);
    SDL_Surface* direct = surface(kSize, kSize);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(viaSdl);
    SDL_Renderer* own = SDL_CreateSoftwareRenderer(direct);
    ASSERT_TRUE(sdl && own);
    SDL_Texture* sdlTexture = SDL_CreateTextureFromSurface(sdl, picture);
    SDL_Texture* ownTexture = SDL_CreateTextureFromSurface(own, picture);
    SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
    const SDL_Rect src{1, 2, 10, 16};
    for (int turn = 0; turn < 8; ++turn) {
        const Orientation o{(turn & 4) != 0, (turn & 1) != 0, (turn & 2) != 0};
        SCOPED_TRACE("transpose " + std::to_string(o.transpose) + " flipU " + std::to_string(o.flipU) + " flipV " +
                     std::to_string(o.flipV));
        const SDL_FRect dst = o.transpose ? SDL_FRect{20, 13, 16, 10} : SDL_FRect{20, 13, 10, 16};
        for (auto [renderer, texture, target] : {std::tuple{sdl, sdlTexture, static_cast<SDL_Surface*>(nullptr)},
                                                 std::tuple{own, ownTexture, direct}}) {
            FrameRecord r;
            r.begin(kSize, kSize, SDL_FRect{0, 0, kSize, kSize}, SDL_Color{30, 60, 90, 255});
            r.copies(texture, 0, picture, &src, &dst, 1, SDL_Color{255, 200, 100, 230}, o);
            r.replay(renderer, target);
        }
        int differ = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const auto px = [&](SDL_Surface* s) {
                    return *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4);
                };
                const Uint32 a = px(viaSdl), b = px(direct);
                // SDL rounds the tint a few steps apart when it turns a
                // picture; a misplaced pixel is far off (its neighbours
                // differ in colour and in alpha).
                for (int shift : {0, 8, 16})
                    if (std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)) > 4) {
                        ++differ;
                        break;
                    }
            }
        EXPECT_EQ(differ, 0);
    }
    SDL_DestroyTexture(sdlTexture);
    SDL_DestroyTexture(ownTexture);
    SDL_DestroyRenderer(sdl);
    SDL_DestroyRenderer(own);
    SDL_FreeSurface(viaSdl);
    SDL_FreeSurface(direct);
    SDL_FreeSurface(picture);
}

}  // namespace
}  // namespace engine

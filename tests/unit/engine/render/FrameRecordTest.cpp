#include "engine/render/FrameRecord.h"

#include <gtest/gtest.h>

#include <functional>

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

}  // namespace
}  // namespace engine

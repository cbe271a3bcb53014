#include "engine/res/Textures.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/res/Resources.h"

namespace engine {
namespace {

bool samePixels(const SDL_Surface* a, const SDL_Surface* b) {
    if (!a || !b || a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch, static_cast<const Uint8*>(b->pixels) + y * b->pitch,
                        static_cast<std::size_t>(a->w) * 4) != 0)
            return false;
    return true;
}

// Sprites decoded on the decoding thread, asked for while it runs or after,
// are the pictures read on the spot; a missing one still reads as null.
TEST(TexturesTest, SpritesDecodedAheadAreThePicturesReadOnTheSpot) {
    Resources::setRoot(TD_ASSET_DIR);
    Log::setQuiet(true);
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
    RendererPtr sdl(SDL_CreateSoftwareRenderer(target.get()));
    Textures ahead(sdl.get()), onTheSpot(sdl.get());
    ahead.decodeAhead();
    for (const char* name : {"logo_mark", "glow", "button", "icon_diamond", "panel", "tile_frame_10"}) {
        SCOPED_TRACE(name);
        const Textures::Entry& a = ahead.get(name);
        const Textures::Entry& b = onTheSpot.get(name);
        ASSERT_NE(a.texture, nullptr);
        EXPECT_EQ(a.width, b.width);
        EXPECT_EQ(a.height, b.height);
        EXPECT_TRUE(samePixels(a.pixels, b.pixels));
    }
    EXPECT_EQ(ahead.get("no_such_sprite").texture, nullptr);
    Log::setQuiet(false);
}

}  // namespace
}  // namespace engine

/*
 * Writes one colour row by row into 32-bit pixels, blending over either the surface's own content
 * or a second surface's. The colour is mapped once at full alpha, and the caller's alpha goes
 * separately to the span helpers as blend strength. fillSurfaceRects checks the format and clips;
 * fillSurfaceOver does neither, so its area must already lie inside both surfaces.
 */
#include "engine/render/SurfaceFill.h"

#include <algorithm>
#include <cstdint>

#include "engine/render/PixelGrid.h"
#include "engine/render/PixelSpan.h"

namespace engine {
namespace {

// Each channel a whole byte of a 32-bit pixel.
bool byteChannels(const SDL_PixelFormat& f) {
    // A zero mask (no alpha channel, say) passes; mask 0xff00 with shift 8 gives 0xff and passes.
    auto whole = [](std::uint32_t mask, int shift) { return mask == 0 || (shift % 8 == 0 && (mask >> shift) == 0xff); };
    return f.BytesPerPixel == 4 && whole(f.Rmask, f.Rshift) && whole(f.Gmask, f.Gshift) && whole(f.Bmask, f.Bshift) &&
           whole(f.Amask, f.Ashift);
}

}  // namespace

bool fillSurfaceRects(SDL_Surface* s, const SDL_Rect& clip, const SDL_FRect* rects, std::size_t count, SDL_Color c) {
    if (!s || !s->format || !byteChannels(*s->format) || SDL_MUSTLOCK(s)) return false;
    const SDL_Rect bounds{0, 0, s->w, s->h};
    SDL_Rect limit;
    if (!SDL_IntersectRect(&clip, &bounds, &limit)) return true;
    const std::uint32_t colour = SDL_MapRGBA(s->format, c.r, c.g, c.b, 255);
    // Translucent rectangles that overlap blend twice where they meet.
    for (std::size_t i = 0; i < count; ++i) {
        SDL_Rect r = snapToPixels(rects[i]);
        // Widened before clipping, so a sliver snapped to width 0 still draws one column.
        r.w = std::max(r.w, 1);
        r.h = std::max(r.h, 1);
        SDL_Rect d;
        if (!SDL_IntersectRect(&r, &limit, &d)) continue;
        for (int y = d.y; y < d.y + d.h; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch) + d.x;
            if (c.a == 255)
                fillSpan(row, d.w, colour);
            else
                blendColourSpan(row, row, d.w, colour, c.a);
        }
    }
    return true;
}

void fillSurfaceOver(const SDL_Surface& under, SDL_Surface& target, const SDL_Rect& area, SDL_Color c) {
    const std::uint32_t colour = SDL_MapRGBA(target.format, c.r, c.g, c.b, 255);
    for (int y = area.y; y < area.y + area.h; ++y) {
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) + y * target.pitch) + area.x;
        // Rows step by each surface's own pitch, which may differ even at equal widths.
        const auto* in = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(under.pixels) + y * under.pitch) + area.x;
        blendColourSpan(out, in, area.w, colour, c.a);
    }
}

}  // namespace engine

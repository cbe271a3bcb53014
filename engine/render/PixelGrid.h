#pragma once
// How drawing in float pixel coordinates lands on whole pixels, the same for
// every call that the renderer writes into a surface itself: each edge of a
// rectangle falls on the pixel line at or below it, with a little slack for
// float noise (an edge computed as 99.99998 is 100), so rectangles that share
// an edge meet without a gap or an overlap.
#include <SDL2/SDL.h>

#include <cmath>
#include <cstdint>

namespace engine {

inline int pixelEdge(float v) { return static_cast<int>(std::floor(static_cast<double>(v) + 1e-3)); }

// The whole pixels of a float rectangle; empty when it spans less than a pixel.
inline SDL_Rect snapToPixels(const SDL_FRect& r) {
    const int x0 = pixelEdge(r.x), y0 = pixelEdge(r.y);
    return {x0, y0, pixelEdge(r.x + r.w) - x0, pixelEdge(r.y + r.h) - y0};
}

// Whether a surface is 32 bits a pixel with each channel a whole byte, red,
// green and blue from the top byte down to the lowest (ARGB8888 or XRGB8888):
// the layout the renderer writes into directly.
inline bool argbLayout(const SDL_Surface* s) {
    if (!s || !s->format || SDL_MUSTLOCK(s)) return false;
    const SDL_PixelFormat& f = *s->format;
    return f.BytesPerPixel == 4 && f.Rmask == 0x00ff0000u && f.Gmask == 0x0000ff00u && f.Bmask == 0x000000ffu &&
           (f.Amask == 0 || f.Amask == 0xff000000u);
}

// A 32-bit pixel `d` with a colour blended over it, two byte lanes at a
// time: `lowSrc` and `highSrc` are the colour's bytes 0 and 2, and 1 and 3,
// each already multiplied by the colour's alpha a, and keep is 255 - a.
// Each byte becomes (d * keep + src * a) / 255, rounded.
inline std::uint32_t blendLanes(std::uint32_t d, std::uint32_t lowSrc, std::uint32_t highSrc, std::uint32_t keep) {
    std::uint32_t low = (d & 0xff00ffu) * keep + lowSrc + 0x800080u;
    low = ((low + ((low >> 8) & 0xff00ffu)) >> 8) & 0xff00ffu;
    std::uint32_t high = ((d >> 8) & 0xff00ffu) * keep + highSrc + 0x800080u;
    high = (high + ((high >> 8) & 0xff00ffu)) & 0xff00ff00u;
    return low | high;
}

}  // namespace engine

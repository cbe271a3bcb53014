#pragma once
// How drawing in float pixel coordinates lands on whole pixels, the same for
// every call that the renderer writes into a surface itself: each edge of a
// rectangle falls on the pixel line at or below it, with a little slack for
// float noise (an edge computed as 99.99998 is 100), so rectangles that share
// an edge meet without a gap or an overlap.
#include <SDL2/SDL.h>

#include <cmath>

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

}  // namespace engine

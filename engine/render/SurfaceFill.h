#pragma once
// Rectangles of one colour written straight into a 32-bit software surface,
// opaque or blended over what is there: several times faster than SDL's
// software fills, which the renderer uses for any other surface.
#include <SDL2/SDL.h>

#include <cstddef>

namespace engine {

// Fills the rectangles inside `clip` (float rectangles become whole pixels as
// PixelGrid.h says, at least one pixel each way). False,
// drawing nothing, when the surface is not 32 bits a pixel with 8-bit channels.
bool fillSurfaceRects(SDL_Surface* surface, const SDL_Rect& clip, const SDL_FRect* rects, std::size_t count, SDL_Color color);

// The pixels of `area` that the colour blended over `under`'s gives (under
// of the target's size and layout), written into the target: a copy of
// `under` then fillSurfaceRects over the area, in one pass.
void fillSurfaceOver(const SDL_Surface& under, SDL_Surface& target, const SDL_Rect& area, SDL_Color color);

}  // namespace engine

#pragma once
// Part of a picture copied straight into a 32-bit software surface, scaled
// to its destination by nearest sampling, turned by quarter turns or
// mirrored, tinted and blended over what is there. Which source pixel lands
// on a destination pixel depends only on the whole copy, never on the clip,
// so a copy drawn in pieces (a window redrawn where it changed) gives the
// same pixels as one drawn whole; SDL's scaled copies sample differently
// once clipped.
#include <SDL2/SDL.h>

namespace engine {

// How the picture's axes lie on the target. Unturned, its u axis (left to
// right) runs along the target's x axis and its v axis (top to bottom) along
// y; transposed, u runs along y and v along x. A flipped axis runs backwards.
struct Orientation {
    bool transpose = false;
    bool flipU = false;
    bool flipV = false;
};

// Whether copies from `source` into `target` can be drawn here (both in the
// ARGB byte layout, ARGB8888 pictures).
bool canCopyDirect(const SDL_Surface* target, const SDL_Surface* source);

// Draws the `src` part of `source` over the whole pixels of `dst` (see
// PixelGrid.h), inside `clip`, its colour and alpha multiplied by `tint`.
// False, drawing nothing, when canCopyDirect is false.
bool copySurfaceRect(SDL_Surface* target, const SDL_Rect& clip, const SDL_Surface* source, const SDL_Rect& src,
                     const SDL_FRect& dst, Orientation orientation, SDL_Color tint);

}  // namespace engine

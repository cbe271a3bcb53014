#include "engine/render/SurfaceCopy.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/render/PixelGrid.h"

namespace engine {
namespace {

// x * y / 255 for bytes, rounded.
std::uint32_t mul255(std::uint32_t x, std::uint32_t y) {
    const std::uint32_t v = x * y + 128;
    return (v + (v >> 8)) >> 8;
}

// For the target pixels first .. first + count - 1 of a copy `length` pixels
// long that starts at `start`, the byte offset of each one's source pixel
// along one axis: the source pixel under its centre, the copy's source span
// (srcStart, srcLength) laid evenly over its length.
void sampleOffsets(std::vector<std::ptrdiff_t>& out, int first, int count, int start, int length, int srcStart,
                   int srcLength, bool flip, std::ptrdiff_t step) {
    out.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::int64_t j = first + i - start;
        int k = static_cast<int>((2 * j + 1) * srcLength / (2 * static_cast<std::int64_t>(length)));
        if (flip) k = srcLength - 1 - k;
        out[static_cast<std::size_t>(i)] = static_cast<std::ptrdiff_t>(srcStart + k) * step;
    }
}

}  // namespace

bool canCopyDirect(const SDL_Surface* target, const SDL_Surface* source) {
    return argbLayout(target) && source && source->format && source->format->format == SDL_PIXELFORMAT_ARGB8888 &&
           !SDL_MUSTLOCK(source);
}

bool copySurfaceRect(SDL_Surface* target, const SDL_Rect& clip, const SDL_Surface* source, const SDL_Rect& src,
                     const SDL_FRect& dst, Orientation o, SDL_Color tint) {
    if (!canCopyDirect(target, source)) return false;
    const SDL_Rect picture{0, 0, source->w, source->h};
    SDL_Rect s;
    if (!SDL_IntersectRect(&src, &picture, &s)) return true;
    const SDL_Rect box = snapToPixels(dst);
    const SDL_Rect bounds{0, 0, target->w, target->h};
    SDL_Rect area;
    if (box.w <= 0 || box.h <= 0 || !SDL_IntersectRect(&box, &clip, &area) || !SDL_IntersectRect(&area, &bounds, &area))
        return true;

    // Per target column and row, the offset of the source pixel: u and v
    // pixels are 4 bytes and a pitch apart.
    static thread_local std::vector<std::ptrdiff_t> cols, rows;
    const std::ptrdiff_t pitch = source->pitch;
    if (!o.transpose) {
        sampleOffsets(cols, area.x, area.w, box.x, box.w, s.x, s.w, o.flipU, 4);
        sampleOffsets(rows, area.y, area.h, box.y, box.h, s.y, s.h, o.flipV, pitch);
    } else {
        sampleOffsets(cols, area.x, area.w, box.x, box.w, s.y, s.h, o.flipV, pitch);
        sampleOffsets(rows, area.y, area.h, box.y, box.h, s.x, s.w, o.flipU, 4);
    }

    // out = (src * a + dst * (255 - a)) / 255, as fills blend (blendLanes).
    const auto* pixels = static_cast<const std::uint8_t*>(source->pixels);
    const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255;
    const std::uint32_t alpha = tint.a;
    for (int y = 0; y < area.h; ++y) {
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) +
                                                     static_cast<std::ptrdiff_t>(area.y + y) * target->pitch) +
                    area.x;
        const std::uint8_t* row = pixels + rows[static_cast<std::size_t>(y)];
        for (int x = 0; x < area.w; ++x) {
            std::uint32_t p;
            std::memcpy(&p, row + cols[static_cast<std::size_t>(x)], sizeof p);
            std::uint32_t a = p >> 24;
            if (alpha != 255) a = mul255(a, alpha);
            if (a == 0) continue;
            std::uint32_t rb = p & 0xff00ffu, g = (p >> 8) & 0xffu;
            if (tinted) {
                rb = mul255((p >> 16) & 0xffu, tint.r) << 16 | mul255(p & 0xffu, tint.b);
                g = mul255(g, tint.g);
            }
            if (a == 255) {
                out[x] = 0xff000000u | rb | g << 8;
                continue;
            }
            out[x] = blendLanes(out[x], rb * a, (0xff0000u | g) * a, 255 - a);
        }
    }
    return true;
}

}  // namespace engine

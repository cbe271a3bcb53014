#include "engine/render/SurfaceCopy.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/render/PixelGrid.h"
#include "engine/render/PixelSpan.h"

namespace engine {
namespace {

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

    // Each target row blends one source row (or column), sampled into
    // `line` unless it lies in the picture as it is; rows that sample the
    // same source row as the one before reuse it.
    static thread_local std::vector<std::uint32_t> line;
    const auto* pixels = static_cast<const std::uint8_t*>(source->pixels);
    const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255;
    const bool straight = !o.transpose && !o.flipU && s.w == box.w && !tinted;  // a run of the source row itself
    const std::uint32_t tintColour = static_cast<std::uint32_t>(tint.r) << 16 | static_cast<std::uint32_t>(tint.g) << 8 | tint.b;
    line.resize(static_cast<std::size_t>(area.w));
    std::ptrdiff_t sampled = -1;  // the source row in `line`
    for (int y = 0; y < area.h; ++y) {
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) +
                                                     static_cast<std::ptrdiff_t>(area.y + y) * target->pitch) +
                    area.x;
        const std::ptrdiff_t from = rows[static_cast<std::size_t>(y)];
        const std::uint8_t* row = pixels + from;
        if (straight) {
            blendPixelSpan(out, reinterpret_cast<const std::uint32_t*>(row + cols[0]), area.w, tint.a);
            continue;
        }
        if (from != sampled) {
            for (int x = 0; x < area.w; ++x) std::memcpy(&line[static_cast<std::size_t>(x)], row + cols[static_cast<std::size_t>(x)], 4);
            if (tinted) tintSpan(line.data(), line.data(), area.w, tintColour);
            sampled = from;
        }
        blendPixelSpan(out, line.data(), area.w, tint.a);
    }
    return true;
}

}  // namespace engine

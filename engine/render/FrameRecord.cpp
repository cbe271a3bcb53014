/*
 * Records a frame's drawing as calls whose data sits in shared arrays, then draws it whole or only
 * inside given rectangles. begin must come first, since it sets the canvas and empties the arrays;
 * each recording method then ends in finish, which works out the call's bounds and hash. To
 * compare two frames, matchWith pairs their calls and damage turns the unpaired ones into a few
 * areas. To draw, replay and replayOver go through drawCalls to drawCall, which writes pixels
 * directly where the surfaces allow it and otherwise uses SDL. Opaque fills kept in covers_ let
 * comparing and drawing both skip what they hide.
 */
#include "engine/render/FrameRecord.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/PixelGrid.h"
#include "engine/render/SurfaceFill.h"

namespace engine {
namespace {

// A middle part of two frames longer than this (calls in one times calls in
// the other) is not matched call by call: all of it is damage.
constexpr std::size_t kMaxMatchCells = 1u << 20;
// Damage is kept as at most this many rectangles (else their bounding box).
constexpr std::size_t kMaxAreas = 8;
// Rectangles closer than this (pixels) are drawn as one.
constexpr int kMergeGap = 8;
// Opaque fills' rectangles of at least this many pixels are looked at for
// covering what is drawn before them (smaller ones would rarely hide a call).
constexpr int kMinCover = 64 * 64;

// Empty rectangles overlap nothing. With gap 0, rectangles that only share an edge do not overlap;
// with gap 8, one ending at x = 10 meets one starting at 17 (17 < 18) but not one starting at 18.
bool overlaps(const SDL_Rect& a, const SDL_Rect& b, int gap = 0) {
    if (a.w <= 0 || a.h <= 0 || b.w <= 0 || b.h <= 0) return false;
    return a.x < b.x + b.w + gap && b.x < a.x + a.w + gap && a.y < b.y + b.h + gap && b.y < a.y + a.h + gap;
}

// Shared edges count as inside, so a rectangle contains itself.
bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// The smallest box around both, which may include pixels of neither. SDL ignores an empty
// rectangle here and gives the other one.
SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect r;
    SDL_UnionRect(&a, &b, &r);
    return r;
}

// Whole pixels that a float span may touch, with a pixel to spare on each
// side for the renderer's rounding.
SDL_Rect pixelBounds(float x0, float y0, float x1, float y1) {
    // A span from 10.4 to 20.2 gives l = 9 and r = 22, so 13 pixels wide.
    const int l = static_cast<int>(std::floor(x0)) - 1, t = static_cast<int>(std::floor(y0)) - 1;
    const int r = static_cast<int>(std::ceil(x1)) + 1, b = static_cast<int>(std::ceil(y1)) + 1;
    return {l, t, r - l, b - t};
}

// The list must not be empty, as front() is read first; mergeAreas calls this only when it holds
// more than kMaxAreas entries.
SDL_Rect boundingBox(const std::vector<SDL_Rect>& areas) {
    SDL_Rect all = areas.front();
    for (const SDL_Rect& a : areas) all = unite(all, a);
    return all;
}

}  // namespace

void FrameRecord::mergeAreas(std::vector<SDL_Rect>& areas) {
    // The pairwise search below starts over after each merge, so a list of more than 32 areas is
    // cut to one box before it gets slow.
    if (areas.size() > 4 * kMaxAreas) areas.assign(1, boundingBox(areas));
    // A united rectangle may now reach one that was already compared, so the search starts again
    // from the first pair until a whole pass merges nothing.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < areas.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < areas.size(); ++j)
                if (overlaps(areas[i], areas[j], kMergeGap)) {
                    areas[i] = unite(areas[i], areas[j]);
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
    }
    if (areas.size() > kMaxAreas) areas.assign(1, boundingBox(areas));
}

namespace {

// FNV-1a over 64-bit words (then the bytes left): equal data, equal hashes.
std::uint64_t mix(std::uint64_t h, const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t w;
        // memcpy reads the word whatever the alignment of the data, which is only sure to suit its
        // own type.
        std::memcpy(&w, p + i, 8);
        h = (h ^ w) * 0x100000001b3ull;
    }
    for (; i < size; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
    // Multiplying carries bits upwards only, so the high half is folded into the low half at the
    // end. The result is also the start value for the next piece, which chains several pieces into
    // one hash.
    return h ^ (h >> 32);
}

// SDL's rectangles, colours and vertices are plain values without padding.
template <typename T>
bool sameBytes(const T& a, const T& b) {
    // Floats are compared by their bits: 0.0 and -0.0 count as different, which at worst redraws
    // something that did not change.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

template <typename T>
bool sameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    // Empty vectors are settled before memcmp, since their data() may be null.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

void setTint(SDL_Texture* texture, SDL_Color c) {
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
}

bool turned(Orientation o) { return o.transpose || o.flipU || o.flipV; }

// A copy through SDL. SDL mirrors the picture first, then turns it clockwise
// about the destination's centre: a transposed copy is a quarter turn of the
// picture mirrored top to bottom, drawn into the destination's turned shape.
void sdlCopy(SDL_Renderer* r, SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, Orientation o) {
    // The plain case needs neither a mirror nor a turn, so it takes the simpler SDL call.
    if (!turned(o)) {
        SDL_RenderCopyF(r, texture, &src, &dst);
        return;
    }
    int flip = SDL_FLIP_NONE;
    if (o.flipU) flip |= SDL_FLIP_HORIZONTAL;
    // The quarter turn needs a vertical mirror of its own, and flipV asks for another: with both
    // set they cancel out, with just one the picture is mirrored.
    if (o.flipV != o.transpose) flip |= SDL_FLIP_VERTICAL;
    SDL_FRect shape = dst;
    // The shape has width and height swapped about the same centre, so that after the turn it
    // fills dst. For dst {10, 20, 40, 100} it is {-20, 50, 100, 40}: both are centred on (30, 70).
    if (o.transpose) shape = {dst.x + (dst.w - dst.h) / 2, dst.y + (dst.h - dst.w) / 2, dst.h, dst.w};
    SDL_RenderCopyExF(r, texture, &src, &shape, o.transpose ? 90 : 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

}  // namespace

bool FrameRecord::Call::sameSettings(const Call& o) const {
    // The clip rectangle counts only when both calls are clipped. Equal counts matter to sameCall,
    // which compares that many elements of both records.
    return kind == o.kind && sameBytes(color, o.color) && texture == o.texture && textureId == o.textureId &&
           sameBytes(orientation, o.orientation) && clipped == o.clipped && (!clipped || sameBytes(clip, o.clip)) &&
           count == o.count && indexCount == o.indexCount;
}

// Offsets are compared here because the record's own operator== compares the shared arrays whole:
// equal arrays and equal offsets mean equal data for each call.
bool FrameRecord::Call::operator==(const Call& o) const {
    return sameSettings(o) && first == o.first && firstIndex == o.firstIndex;
}

// Clearing the vectors keeps their memory, so a record that is used again rarely allocates.
// covers_ holds indices into calls_, so the two have to be emptied together. A clip left from the
// last frame ends here.
void FrameRecord::begin(int width, int height, const SDL_FRect& design, SDL_Color background, const SDL_Surface* target) {
    width_ = width;
    height_ = height;
    target_ = target;
    design_ = design;
    background_ = background;
    clipped_ = false;
    calls_.clear();
    covers_.clear();
    dst_.clear();
    src_.clear();
    vertices_.clear();
    indices_.clear();
}

void FrameRecord::setClip(const SDL_Rect* clip) {
    // clip_ keeps its old value when the clip is removed; add copies it only while clipped_ is
    // set.
    clipped_ = clip != nullptr;
    if (clip) clip_ = *clip;
}

// The reference points into calls_ and is good only until the next call is added, so the recording
// methods fill it in and pass it to finish before they return.
FrameRecord::Call& FrameRecord::add(Kind kind, SDL_Texture* texture, std::uint64_t textureId, SDL_Color color) {
    Call& c = calls_.emplace_back();
    c.kind = kind;
    c.texture = texture;
    c.textureId = textureId;
    c.color = color;
    c.clipped = clipped_;
    if (clipped_) c.clip = clip_;
    return c;
}

void FrameRecord::fillRects(const SDL_FRect* dst, std::size_t count, SDL_Color color) {
    Call& c = add(Kind::Fill, nullptr, 0, color);
    c.first = static_cast<std::uint32_t>(dst_.size());
    c.count = static_cast<std::uint32_t>(count);
    dst_.insert(dst_.end(), dst, dst + count);
    // Fills have no source rectangles, but src_ must stay as long as dst_, because copies use one
    // index for both. After a fill of 3 rectangles, a copy of 2 starts at index 3 in each array.
    // The added entries are zero, so equal frames still compare equal.
    src_.resize(dst_.size());
    finish(c);
}

void FrameRecord::copies(SDL_Texture* texture, std::uint64_t textureId, const SDL_Surface* pixels, const SDL_Rect* src,
                         const SDL_FRect* dst, std::size_t count, SDL_Color color, Orientation orientation) {
    Call& c = add(Kind::Copy, texture, textureId, color);
    c.source = pixels;
    c.orientation = orientation;
    // first has to be taken before the insert, while the size of dst_ is still the index of this
    // call's first rectangle.
    c.first = static_cast<std::uint32_t>(dst_.size());
    c.count = static_cast<std::uint32_t>(count);
    dst_.insert(dst_.end(), dst, dst + count);
    src_.insert(src_.end(), src, src + count);
    finish(c);
}

void FrameRecord::triangles(SDL_Texture* texture, std::uint64_t textureId, const SDL_Vertex* vertices, std::size_t vertexCount,
                            const int* indices, std::size_t indexCount) {
    // Triangles carry their colours in the vertices, so the call's own colour is left at zero for
    // all of them.
    Call& c = add(Kind::Triangles, texture, textureId, SDL_Color{});
    c.first = static_cast<std::uint32_t>(vertices_.size());
    c.count = static_cast<std::uint32_t>(vertexCount);
    c.firstIndex = static_cast<std::uint32_t>(indices_.size());
    c.indexCount = static_cast<std::uint32_t>(indexCount);
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    // The indices are stored as given, counted from the call's own first vertex: drawCall passes
    // SDL a pointer to that vertex as the start of the array.
    indices_.insert(indices_.end(), indices, indices + indexCount);
    finish(c);
}

// Runs while c is the newest call and its data is already in the arrays. It relies on both: it
// reads the data through the call's offsets and takes the call's index from the size of calls_.
void FrameRecord::finish(Call& c) {
    // The extent of what it draws; for rectangles also their last left and top edges.
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0, lastLeft = 0, lastTop = 0;
    bool any = false;
    auto include = [&](float l, float t, float r, float b) {
        // The first item sets the extent instead of widening it; otherwise the starting zeros
        // would pull the corner (0, 0) into every call's bounds.
        x0 = any ? std::min(x0, l) : l;
        y0 = any ? std::min(y0, t) : t;
        x1 = any ? std::max(x1, r) : r;
        y1 = any ? std::max(y1, b) : b;
        lastLeft = any ? std::max(lastLeft, l) : l;
        lastTop = any ? std::max(lastTop, t) : t;
        any = true;
    };
    // The hash takes in the settings and the data but not the offsets, so a call that moved to
    // another place in the arrays can still be paired with its twin.
    std::uint64_t h = 0xcbf29ce484222325ull;
    h = mix(h, &c.kind, sizeof c.kind);
    h = mix(h, &c.color, sizeof c.color);
    h = mix(h, &c.texture, sizeof c.texture);
    h = mix(h, &c.textureId, sizeof c.textureId);
    h = mix(h, &c.orientation, sizeof c.orientation);
    if (c.clipped) h = mix(h, &c.clip, sizeof c.clip);
    if (c.kind == Kind::Triangles) {
        for (std::uint32_t i = c.first; i < c.first + c.count; ++i) {
            const SDL_FPoint& p = vertices_[i].position;
            include(p.x, p.y, p.x, p.y);
        }
        h = mix(h, &vertices_[c.first], c.count * sizeof(SDL_Vertex));
        h = mix(h, &indices_[c.firstIndex], c.indexCount * sizeof(int));
    } else {
        for (std::uint32_t i = c.first; i < c.first + c.count; ++i) {
            const SDL_FRect& d = dst_[i];
            include(d.x, d.y, d.x + d.w, d.y + d.h);
        }
        h = mix(h, &dst_[c.first], c.count * sizeof(SDL_FRect));
        if (c.kind == Kind::Copy) h = mix(h, &src_[c.first], c.count * sizeof(SDL_Rect));
    }
    c.hash = h;
    SDL_Rect b = any ? pixelBounds(x0, y0, x1, y1) : SDL_Rect{};
    const SDL_Rect target{0, 0, width_, height_};
    // SDL_IntersectRect returns false when nothing is left. The bounds are then made empty, and
    // drawCalls passes over the call because an empty rectangle overlaps nothing.
    if (!SDL_IntersectRect(&b, &target, &b) || (c.clipped && !SDL_IntersectRect(&b, &c.clip, &b))) b = SDL_Rect{};
    c.bounds = b;
    // bounds must be set before this, since footprint returns them for calls that SDL draws.
    c.touched = any ? footprint(c, x0, y0, x1, y1, lastLeft, lastTop) : SDL_Rect{};
    // Each rectangle is judged alone, after its clip: 64 x 64 (4096 pixels) is kept, 100 x 40
    // (4000) is not. Entries are added in call order, which coveringFill needs to find the last
    // one first.
    if (c.kind == Kind::Fill && c.color.a == 255)
        for (std::uint32_t k = c.first; k < c.first + c.count; ++k) {
            SDL_Rect covered = snapToPixels(dst_[k]);
            if (c.clipped && !SDL_IntersectRect(&covered, &c.clip, &covered)) continue;
            if (covered.w * covered.h >= kMinCover) covers_.push_back({static_cast<std::uint32_t>(calls_.size() - 1), covered});
        }
}

bool FrameRecord::sameCall(std::size_t i, const FrameRecord& o, std::size_t j) const {
    const Call& a = calls_[i];
    const Call& b = o.calls_[j];
    // Different hashes settle most pairs cheaply. Equal hashes prove nothing, so settings and data
    // are still compared, and the settings go first because the comparisons below read a.count
    // elements from both records.
    if (a.hash != b.hash || !a.sameSettings(b)) return false;
    if (a.kind == Kind::Triangles)
        return std::memcmp(&vertices_[a.first], &o.vertices_[b.first], a.count * sizeof(SDL_Vertex)) == 0 &&
               std::memcmp(&indices_[a.firstIndex], &o.indices_[b.firstIndex], a.indexCount * sizeof(int)) == 0;
    return std::memcmp(&dst_[a.first], &o.dst_[b.first], a.count * sizeof(SDL_FRect)) == 0 &&
           (a.kind != Kind::Copy || std::memcmp(&src_[a.first], &o.src_[b.first], a.count * sizeof(SDL_Rect)) == 0);
}

namespace {

// An opaque fill or plain triangle covers what is under it: drawn without
// blending it gives the same pixels, and software renderers draw it far faster.
bool opaque(const SDL_Vertex* v, std::uint32_t count) {
    return std::all_of(v, v + count, [](const SDL_Vertex& x) { return x.color.a == 255; });
}

}  // namespace

void FrameRecord::fill(SDL_Renderer* r, SDL_Surface* pixels, const SDL_FRect* rects, std::size_t count, SDL_Color color,
                       SDL_BlendMode blend, const SDL_Rect& clip) const {
    // Without blending the alpha has no effect, so it is made 255 to have both the direct and the
    // SDL path below overwrite the pixels.
    if (blend == SDL_BLENDMODE_NONE) color.a = 255;
    if (pixels) {
        SDL_RenderFlush(r);  // what SDL still has to draw goes under the fill
        // A false result means the surface was not filled this way, and the fill falls through to
        // SDL.
        if (fillSurfaceRects(pixels, clip, rects, count, color)) return;
    }
    SDL_RenderSetClipRect(r, &clip);
    SDL_SetRenderDrawBlendMode(r, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectsF(r, rects, static_cast<int>(count));
    // Blending is the mode that the other calls expect: SDL draws triangles without a texture in
    // the renderer's draw mode.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

void FrameRecord::drawCall(SDL_Renderer* r, SDL_Surface* pixels, const Call& c, const SDL_Rect& clip) const {
    switch (c.kind) {
    case Kind::Fill:
        fill(r, pixels, &dst_[c.first], c.count, c.color, SDL_BLENDMODE_BLEND, clip);
        return;
    case Kind::Copy:
        if (pixels && canCopyDirect(pixels, c.source)) {
            SDL_RenderFlush(r);  // what SDL still has to draw goes under the copy
            for (std::uint32_t i = c.first; i < c.first + c.count; ++i)
                copySurfaceRect(pixels, clip, c.source, src_[i], dst_[i], c.orientation, c.color);
            return;
        }
        SDL_RenderSetClipRect(r, &clip);
        // Textures are shared between calls: the tint lasts only for this one.
        setTint(c.texture, c.color);
        for (std::uint32_t i = c.first; i < c.first + c.count; ++i) sdlCopy(r, c.texture, src_[i], dst_[i], c.orientation);
        // White with full alpha is the neutral tint, so the next user of the texture gets its
        // plain picture.
        setTint(c.texture, SDL_Color{255, 255, 255, 255});
        return;
    case Kind::Triangles:
        SDL_RenderSetClipRect(r, &clip);
        // Textured triangles are left out, since their texture may hold translucent pixels even
        // where every vertex is opaque.
        if (!c.texture && opaque(&vertices_[c.first], c.count)) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(r, c.texture, &vertices_[c.first], static_cast<int>(c.count), &indices_[c.firstIndex],
                           static_cast<int>(c.indexCount));
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        return;
    }
}

void FrameRecord::replay(SDL_Renderer* r, SDL_Surface* pixels) const { replay(r, {fullArea()}, pixels, calls_.size()); }

bool FrameRecord::covers(const Call& c, const SDL_Rect& area) const {
    // With several rectangles the area could be covered only by some of them together, which is
    // not looked for. The colour may be translucent, unlike the fills in covers_.
    if (c.kind != Kind::Fill || c.count != 1) return false;
    SDL_Rect covered = snapToPixels(dst_[c.first]);
    return (!c.clipped || SDL_IntersectRect(&covered, &c.clip, &covered)) && contains(covered, area);
}

// Walks back from the last large fill, as the latest one that covers the area hides everything
// before it. Call 0 is a valid answer, so "none" needs the empty optional.
std::optional<std::size_t> FrameRecord::coveringFill(const SDL_Rect& area, const SDL_Surface* pixels, std::size_t end) const {
    if (!argbLayout(pixels)) return std::nullopt;  // fills go through SDL, which lays rectangles on pixels its own way
    for (auto c = covers_.rbegin(); c != covers_.rend(); ++c)
        if (c->call < end && contains(c->rect, area)) return c->call;
    return std::nullopt;
}

void FrameRecord::drawCanvas(SDL_Renderer* r, SDL_Surface* pixels, const SDL_Rect& area) const {
    const SDL_FRect whole{0, 0, static_cast<float>(width_), static_cast<float>(height_)};
    if (!argbLayout(pixels)) {
        fill(r, pixels, &whole, 1, SDL_Color{0, 0, 0, 255}, SDL_BLENDMODE_NONE, area);
        fill(r, pixels, &design_, 1, background_, SDL_BLENDMODE_NONE, area);
        return;
    }
    // Written directly, each pixel once: the strips around the design area, then the area.
    const SDL_Rect d = snapToPixels(design_);
    // For a target of 800 x 600 and a design area {100, 50, 600, 500} the strips are {0, 0, 800,
    // 50}, {0, 550, 800, 50}, {0, 50, 100, 500} and {700, 50, 100, 500}; with the design area they
    // add up to 480000 pixels, the whole target.
    const SDL_Rect strips[] = {{0, 0, width_, d.y},
                               {0, d.y + d.h, width_, height_ - d.y - d.h},
                               {0, d.y, d.x, d.h},
                               {d.x + d.w, d.y, width_ - d.x - d.w, d.h}};
    for (const SDL_Rect& s : strips) {
        // A strip is empty when the design area reaches that edge. It has to be skipped, because a
        // directly drawn fill is at least one pixel wide and high and would leave a black line.
        if (s.w <= 0 || s.h <= 0) continue;
        const SDL_FRect f{static_cast<float>(s.x), static_cast<float>(s.y), static_cast<float>(s.w), static_cast<float>(s.h)};
        fill(r, pixels, &f, 1, SDL_Color{0, 0, 0, 255}, SDL_BLENDMODE_NONE, area);
    }
    fill(r, pixels, &design_, 1, background_, SDL_BLENDMODE_NONE, area);
}

void FrameRecord::replay(SDL_Renderer* r, const std::vector<SDL_Rect>& areas, SDL_Surface* pixels, std::size_t end) const {
    // The default end is far past the last call, so it is cut to the number of calls here.
    end = std::min(end, calls_.size());
    for (const SDL_Rect& area : areas) {
        // What an opaque fill covers whole is not drawn: a page over the
        // main screen hides it, and the screen's own background hides the canvas.
        const std::optional<std::size_t> covering = coveringFill(area, pixels, end);
        if (!covering) drawCanvas(r, pixels, area);
        // With no covering fill, drawing starts at call 0 on top of the canvas; otherwise it
        // starts at the fill itself, which needs nothing below it.
        drawCalls(r, pixels, area, covering.value_or(0), end);
    }
    SDL_RenderSetClipRect(r, nullptr);
    SDL_RenderFlush(r);
}

void FrameRecord::replayOver(SDL_Renderer* r, const std::vector<SDL_Rect>& areas, SDL_Surface* pixels, const SDL_Surface* under,
                             std::size_t first) const {
    // When under is given, pixels must be given too, and the areas must lie inside both surfaces,
    // since their pixels are copied without clipping.
    for (const SDL_Rect& area : areas) {
        const std::optional<std::size_t> covering = coveringFill(area, pixels);
        // A covering fill before first is already part of the picture underneath and saves nothing
        // here; only one from first on makes that picture unnecessary.
        if (covering && *covering >= first) {
            drawCalls(r, pixels, area, *covering, calls_.size());
            continue;
        }
        if (!under) {
            drawCalls(r, pixels, area, first, calls_.size());
            continue;
        }
        // Drawing that SDL has queued must reach the target before its pixels are written
        // directly, or it would land on top of them later.
        SDL_RenderFlush(r);
        if (first < calls_.size() && covers(calls_[first], area)) {
            const Call& c = calls_[first];
            fillSurfaceOver(*under, *pixels, area, c.color);
            // Call first is already blended in, so drawing goes on with the one after it; drawing
            // it again would apply its colour twice.
            drawCalls(r, pixels, area, first + 1, calls_.size());
            continue;
        }
        copyPixels(*under, *pixels, area);
        drawCalls(r, pixels, area, first, calls_.size());
    }
    SDL_RenderSetClipRect(r, nullptr);
    SDL_RenderFlush(r);
}

void FrameRecord::drawCalls(SDL_Renderer* r, SDL_Surface* pixels, const SDL_Rect& area, std::size_t first, std::size_t end) const {
    for (std::size_t i = first; i < end; ++i) {
        const Call& c = calls_[i];
        if (!overlaps(c.bounds, area)) continue;
        SDL_Rect clip = area;
        // The call's clip is narrowed to the area, so nothing outside the area changes.
        if (c.clipped && !SDL_IntersectRect(&c.clip, &area, &clip)) continue;
        drawCall(r, pixels, c, clip);
    }
}

bool FrameRecord::drawnDirectly(const SDL_Surface* target) const {
    return argbLayout(target) && std::none_of(calls_.begin(), calls_.end(), [&](const Call& c) {
               return c.kind == Kind::Copy && !canCopyDirect(target, c.source);
           });
}

// Goes row by row because each surface has its own pitch, which may be more than width x 4. The
// area must lie inside both surfaces. With a pitch of 3200, the pixel at (10, 5) is at byte 5 *
// 3200 + 40 = 16040.
void copyPixels(const SDL_Surface& from, SDL_Surface& to, const SDL_Rect& area) {
    for (int y = area.y; y < area.y + area.h; ++y)
        std::memcpy(static_cast<std::uint8_t*>(to.pixels) + static_cast<std::ptrdiff_t>(y) * to.pitch + area.x * 4,
                    static_cast<const std::uint8_t*>(from.pixels) + static_cast<std::ptrdiff_t>(y) * from.pitch + area.x * 4,
                    static_cast<std::size_t>(area.w) * 4);
}

std::vector<SDL_Rect> FrameRecord::damageSince(const FrameRecord& o, const SDL_Surface* target) const {
    return damage(o, matchWith(o), target, o.calls_.size(), calls_.size());
}

FrameRecord::Match FrameRecord::matchWith(const FrameRecord& o) const {
    Match match;
    match.sameCanvas = sameCanvas(o);
    const std::size_t na = o.calls_.size(), nb = calls_.size();
    match.oldMatched.assign(na, 0);
    match.newMatched.assign(nb, 0);
    // On another canvas every pixel may differ, so all calls stay unmatched and damage returns the
    // full area.
    if (!match.sameCanvas) return match;
    // Calls alike at both ends are matched at once; the middle by the longest common subsequence.
    std::size_t head = 0;
    while (head < na && head < nb && sameCall(head, o, head)) ++head;
    // The tail stops where the head ended, so no call is paired twice. For old A B and new A B B
    // the head takes two calls, the tail none, and the third new call stays unmatched.
    std::size_t tail = 0;
    while (tail < na - head && tail < nb - head && sameCall(nb - 1 - tail, o, na - 1 - tail)) ++tail;
    for (std::size_t k = 0; k < head; ++k) match.oldMatched[k] = match.newMatched[k] = 1;
    for (std::size_t k = 1; k <= tail; ++k) match.oldMatched[na - k] = match.newMatched[nb - k] = 1;
    const std::size_t n = na - head - tail, m = nb - head - tail;  // old and new middle
    char* oldMatched = match.oldMatched.data() + head;
    char* newMatched = match.newMatched.data() + head;
    if (n > 0 && m > 0 && n * m <= kMaxMatchCells) {
        // at(i, j) is the length of the longest common run of calls, gaps allowed, from old i and
        // new j to the end. The extra row and column stay 0 as the base, so the table is filled
        // from the back.
        std::vector<std::uint32_t> len((n + 1) * (m + 1), 0);
        auto at = [&](std::size_t i, std::size_t j) -> std::uint32_t& { return len[i * (m + 1) + j]; };
        for (std::size_t i = n; i-- > 0;)
            for (std::size_t j = m; j-- > 0;)
                at(i, j) = calls_[head + j].hash == o.calls_[head + i].hash ? at(i + 1, j + 1) + 1
                                                                           : std::max(at(i + 1, j), at(i, j + 1));
        // Follows the table from the front, skipping the side that loses nothing. For old A B C
        // and new B X C the tail takes C; then A is skipped and B paired, which leaves old A and
        // new X as damage.
        for (std::size_t i = 0, j = 0; i < n && j < m;) {
            if (calls_[head + j].hash == o.calls_[head + i].hash && at(i, j) == at(i + 1, j + 1) + 1) {
                // Equal hashes are checked in full: a mismatch stays damage.
                if (sameCall(head + j, o, head + i)) oldMatched[i] = newMatched[j] = 1;
                ++i;
                ++j;
            } else if (at(i + 1, j) >= at(i, j + 1)) {
                ++i;
            } else {
                ++j;
            }
        }
    }
    return match;
}

std::uint64_t FrameRecord::drawingCost(const std::vector<SDL_Rect>& areas, std::size_t end) const {
    std::uint64_t cost = 0;
    for (std::size_t i = 0; i < std::min(end, calls_.size()); ++i) {
        const Call& c = calls_[i];
        // An opaque fill over 100 x 50 pixels of an area adds 5000, a copy over the same pixels
        // 15000.
        const std::uint64_t weight = c.kind == Kind::Fill && c.color.a == 255 ? 1 : 3;
        for (const SDL_Rect& a : areas) {
            SDL_Rect both;
            if (SDL_IntersectRect(&c.touched, &a, &both)) cost += weight * static_cast<std::uint64_t>(both.w) * static_cast<std::uint64_t>(both.h);
        }
    }
    return cost;
}

// match must come from this record's own matchWith, as newMatched is read by this record's call
// numbers.
std::size_t FrameRecord::firstLargeChange(const Match& match, std::uint64_t pixels) const {
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        const SDL_Rect& t = calls_[i].touched;
        if (!match.newMatched[i] && static_cast<std::uint64_t>(t.w) * static_cast<std::uint64_t>(t.h) >= pixels) return i;
    }
    return calls_.size();
}

// oldEnd and newEnd index the match directly and are not cut to size, so they must not exceed the
// two records' numbers of calls.
std::vector<SDL_Rect> FrameRecord::damage(const FrameRecord& o, const Match& match, const SDL_Surface* target, std::size_t oldEnd,
                                          std::size_t newEnd) const {
    if (!match.sameCanvas) return {fullArea()};
    // A call that an opaque fill drawn after it covers whole shows nothing
    // in its frame (a screen built under a page that still hides it).
    std::vector<SDL_Rect> areas;
    auto add = [&](const FrameRecord& r, std::size_t i, std::size_t end) {
        const SDL_Rect& touched = r.calls_[i].touched;
        if (touched.w <= 0 || touched.h <= 0) return;
        const std::optional<std::size_t> covering = r.coveringFill(touched, target, end);
        // A covering fill at i is the call itself, and one before i lies under it: both leave the
        // call visible. Only a later fill hides it.
        if (!covering || *covering <= i) areas.push_back(touched);
    };
    // Calls that are gone count as much as new ones, since what they drew in the old frame has to
    // be replaced.
    for (std::size_t i = 0; i < oldEnd; ++i)
        if (!match.oldMatched[i]) add(o, i, oldEnd);
    for (std::size_t j = 0; j < newEnd; ++j)
        if (!match.newMatched[j]) add(*this, j, newEnd);
    if (areas.empty()) return areas;
    mergeAreas(areas);
    holdScaledCopiesWhole(areas, target);
    return areas;
}

void FrameRecord::holdScaledCopiesWhole(std::vector<SDL_Rect>& areas, const SDL_Surface* target) const {
    const SDL_Rect all = fullArea();
    // Growing an area, or merging two, can make it cut through another copy, so all calls are
    // checked again until nothing grows. Areas grow only towards pieces inside the frame, so this
    // ends.
    for (bool grown = true; grown;) {
        grown = false;
        for (const Call& c : calls_) {
            if (c.kind != Kind::Copy || canCopyDirect(target, c.source) ||
                std::none_of(areas.begin(), areas.end(), [&](const SDL_Rect& a) { return overlaps(a, c.bounds); }))
                continue;
            for (std::uint32_t i = c.first; i < c.first + c.count; ++i) {
                const SDL_FRect& d = dst_[i];
                const SDL_Rect& s = src_[i];
                // An unturned copy at its own size takes one source pixel for each target pixel,
                // so cutting it changes nothing.
                if (!turned(c.orientation) && d.w == static_cast<float>(s.w) && d.h == static_cast<float>(s.h)) continue;
                SDL_Rect whole = pixelBounds(d.x, d.y, d.x + d.w, d.y + d.h);
                // Only the part inside the frame and the clip has to be held whole; the rest is
                // not drawn in a full frame either.
                if (!SDL_IntersectRect(&whole, &all, &whole) || (c.clipped && !SDL_IntersectRect(&whole, &c.clip, &whole)))
                    continue;
                for (SDL_Rect& a : areas) {
                    if (!overlaps(a, whole) || contains(a, whole)) continue;
                    a = unite(a, whole);
                    grown = true;
                }
            }
        }
        if (grown) mergeAreas(areas);
    }
}

SDL_Rect FrameRecord::footprint(const Call& c, float x0, float y0, float x1, float y1, float lastLeft, float lastTop) const {
    const bool direct = c.kind == Kind::Fill ? argbLayout(target_) : c.kind == Kind::Copy && canCopyDirect(target_, c.source);
    // Triangles always end here, as do copies and fills that the target cannot take directly.
    if (!direct) return c.bounds;
    // The pixels the renderer's own fills and copies write (PixelGrid.h):
    // from the first edge to the last, a fill's rectangles a pixel wide and
    // high at least (a copy that covers no whole pixel draws nothing; its
    // edges count all the same).
    const int left = pixelEdge(x0), top = pixelEdge(y0);
    int right = pixelEdge(x1), bottom = pixelEdge(y1);
    if (c.kind == Kind::Fill) {
        // If both edges of a thin fill fall on pixel edge 10, right would be 10 and the area
        // empty; the last left edge plus one makes it 11. That edge is kept apart from x1 because
        // the rectangle starting last need not be the one ending last.
        right = std::max(right, pixelEdge(lastLeft) + 1);
        bottom = std::max(bottom, pixelEdge(lastTop) + 1);
    }
    SDL_Rect all{left, top, right - left, bottom - top};
    const SDL_Rect whole = fullArea();
    if (!SDL_IntersectRect(&all, &whole, &all) || (c.clipped && !SDL_IntersectRect(&all, &c.clip, &all))) return SDL_Rect{};
    return all;
}

bool FrameRecord::sameCanvas(const FrameRecord& o) const {
    return width_ == o.width_ && height_ == o.height_ && sameBytes(design_, o.design_) && sameBytes(background_, o.background_);
}

bool FrameRecord::operator==(const FrameRecord& o) const {
    // The arrays are compared whole, so the same calls recorded in another order make different
    // records.
    return sameCanvas(o) && calls_ == o.calls_ && sameBytes(dst_, o.dst_) && sameBytes(src_, o.src_) && sameBytes(vertices_, o.vertices_) &&
           indices_ == o.indices_;
}

}  // namespace engine

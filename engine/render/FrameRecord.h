#pragma once
// One frame's drawing kept as the list of SDL calls that make it, so that it
// can be compared with the last frame shown before any pixel is touched: two
// equal records draw the same picture, and where they differ only the areas
// of the differing calls need drawing again. Textures are kept by address plus
// an id that tells a new text picture from a freed one whose address it reuses.
#include <SDL2/SDL.h>

#include <cstdint>
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/render/SurfaceCopy.h"

namespace engine {

class FrameRecord {
public:
    // Starts a frame of a width x height target: black, with the design area
    // filled with the background colour. `target` is the surface it will be
    // drawn into (null: none), which tells the calls drawn directly.
    void begin(int width, int height, const SDL_FRect& design, SDL_Color background, const SDL_Surface* target = nullptr);
    // Clips the calls that follow; null: no clip.
    void setClip(const SDL_Rect* clip);
    // Rectangles of one colour.
    void fillRects(const SDL_FRect* dst, std::size_t count, SDL_Color color);
    // Parts of a texture, tinted by colour: src[i] is drawn into dst[i], its
    // axes laid as `orientation` says. `pixels` is the texture's picture as an
    // ARGB8888 surface (null: none), which targets that can take it copy from
    // directly (see SurfaceCopy.h).
    void copies(SDL_Texture* texture, std::uint64_t textureId, const SDL_Surface* pixels, const SDL_Rect* src,
                const SDL_FRect* dst, std::size_t count, SDL_Color color, Orientation orientation = {});
    void triangles(SDL_Texture* texture, std::uint64_t textureId, const SDL_Vertex* vertices, std::size_t vertexCount,
                   const int* indices, std::size_t indexCount);

    // Makes the recorded calls; the textures must still be alive. `pixels`,
    // when given, is the renderer's target surface: fills are written into it
    // directly (much faster than SDL's software fills).
    void replay(SDL_Renderer* renderer, SDL_Surface* pixels = nullptr) const;
    // Makes the calls before `end` only inside `areas`, leaving the rest of
    // the target as it is.
    void replay(SDL_Renderer* renderer, const std::vector<SDL_Rect>& areas, SDL_Surface* pixels = nullptr,
                std::size_t end = SIZE_MAX) const;
    // Inside `areas`: the picture `under` (of the same size and layout as
    // `pixels`; null: the target itself), which shows the calls before
    // `first`, then the calls from `first` on drawn over it (or from the last
    // opaque fill after it that covers an area). A translucent fill that
    // covers an area first is blended from `under` straight into the target.
    void replayOver(SDL_Renderer* renderer, const std::vector<SDL_Rect>& areas, SDL_Surface* pixels, const SDL_Surface* under,
                    std::size_t first) const;
    // Whether every call is drawn directly into `target` or is a triangle,
    // whose pixels SDL finds the same however it is clipped; a picture of
    // some of the calls then stays right wherever it is cut.
    bool drawnDirectly(const SDL_Surface* target) const;
    bool operator==(const FrameRecord& o) const;
    std::size_t calls() const { return calls_.size(); }

    // The pixel areas (a few rectangles) where this frame's picture can differ
    // from `shown`'s; empty when both draw the same picture. Calls that both
    // make, in the same order, leave their pixels as they are; the bounds of
    // every other call are damage. `target` is the surface that the frame
    // will be drawn into (null: none): an area that would cut through a
    // scaled or turned copy that cannot be drawn directly there grows to hold
    // it whole, since SDL samples a clipped one differently from a whole one.
    std::vector<SDL_Rect> damageSince(const FrameRecord& shown, const SDL_Surface* target = nullptr) const;
    SDL_Rect fullArea() const { return {0, 0, width_, height_}; }

    // Which calls of this frame and of `shown` are the same call: the longest
    // pairing in the same order (at both ends at once, in the middle by the
    // longest common subsequence). Frames of different canvases pair none.
    struct Match {
        bool sameCanvas = false;
        std::vector<char> oldMatched, newMatched;  // per call of shown, of this frame
    };
    Match matchWith(const FrameRecord& shown) const;
    // damageSince, counting only the calls before oldEnd in `shown` and
    // before newEnd here (as if the others were not drawn).
    std::vector<SDL_Rect> damage(const FrameRecord& shown, const Match& match, const SDL_Surface* target, std::size_t oldEnd,
                                 std::size_t newEnd) const;
    // The first call without a twin in `shown` that touches at least
    // `pixels` pixels (the number of calls when none does): where a layer
    // that changes as a whole (a curtain, a dialog's mask) starts.
    std::size_t firstLargeChange(const Match& match, std::uint64_t pixels) const;
    // About what drawing the calls before `end` costs inside `areas`, in
    // pixels copied: an opaque fill one a pixel, anything else three.
    std::uint64_t drawingCost(const std::vector<SDL_Rect>& areas, std::size_t end) const;
    // Unites overlapping or nearby areas; too many become their bounding box.
    static void mergeAreas(std::vector<SDL_Rect>& areas);

private:
    enum class Kind : std::uint8_t { Fill, Copy, Triangles };
    struct Call {
        Kind kind = Kind::Fill;
        SDL_Color color{};
        SDL_Texture* texture = nullptr;
        std::uint64_t textureId = 0;
        const SDL_Surface* source = nullptr;  // copies: the texture's picture
        Orientation orientation{};            // copies
        bool clipped = false;
        SDL_Rect clip{};
        std::uint32_t first = 0, count = 0;            // rectangles or vertices
        std::uint32_t firstIndex = 0, indexCount = 0;  // triangles only
        SDL_Rect bounds{};                             // the pixels it may touch (inside its clip)
        SDL_Rect touched{};                            // those it touches in the target, as far as known
        std::uint64_t hash = 0;                        // of everything it draws, for matching
        // Alike in all but the rectangles or vertices drawn and where they are kept.
        bool sameSettings(const Call& o) const;
        // The same call with its data at the same place in the record.
        bool operator==(const Call& o) const;
    };
    Call& add(Kind kind, SDL_Texture* texture, std::uint64_t textureId, SDL_Color color);
    // Bounds and hash of the call just added, once its data is stored.
    void finish(Call& c);
    // The same target size, design area and background.
    bool sameCanvas(const FrameRecord& o) const;
    // The pixels that c touches in the target: exactly those for the calls
    // drawn directly, its bounds for those SDL draws. While recording only:
    // a text picture may be gone by the time the frame is compared.
    // From the call's extent: its first and last edges and, for rectangles,
    // the last left and top edges.
    SDL_Rect footprint(const Call& c, float x0, float y0, float x1, float y1, float lastLeft, float lastTop) const;
    // Whether call i of this record draws exactly what call j of `o` draws.
    bool sameCall(std::size_t i, const FrameRecord& o, std::size_t j) const;
    // The last opaque fill before `end` that covers `area` whole with one of
    // its large rectangles, where the calls whose pixels can show there
    // start; none when no fill does (pixels: as for replay).
    std::optional<std::size_t> coveringFill(const SDL_Rect& area, const SDL_Surface* pixels, std::size_t end = SIZE_MAX) const;
    // What every frame starts with inside `area`: the design area's
    // background, black around it (pixels: as for replay).
    void drawCanvas(SDL_Renderer* r, SDL_Surface* pixels, const SDL_Rect& area) const;
    // Whether c is a fill of one rectangle that covers `area` whole (drawn directly).
    bool covers(const Call& c, const SDL_Rect& area) const;
    // The calls from first to before end that touch `area`, drawn inside it.
    void drawCalls(SDL_Renderer* r, SDL_Surface* pixels, const SDL_Rect& area, std::size_t first, std::size_t end) const;
    // Draws c inside clip (pixels: as for replay).
    void drawCall(SDL_Renderer* r, SDL_Surface* pixels, const Call& c, const SDL_Rect& clip) const;
    void fill(SDL_Renderer* r, SDL_Surface* pixels, const SDL_FRect* rects, std::size_t count, SDL_Color color,
              SDL_BlendMode blend, const SDL_Rect& clip) const;
    // Grows the areas until none cuts through a scaled or turned copy of
    // this frame that SDL draws (not directly into `target`).
    void holdScaledCopiesWhole(std::vector<SDL_Rect>& areas, const SDL_Surface* target) const;

    int width_ = 0, height_ = 0;
    const SDL_Surface* target_ = nullptr;
    SDL_FRect design_{};
    SDL_Color background_{};
    bool clipped_ = false;
    SDL_Rect clip_{};
    std::vector<Call> calls_;
    struct Cover {
        std::uint32_t call;  // an opaque fill
        SDL_Rect rect;       // one of its rectangles, as it lies on the target
    };
    std::vector<Cover> covers_;  // the large ones, in call order
    std::vector<SDL_FRect> dst_;
    std::vector<SDL_Rect> src_;  // one per dst_ entry (unused by fills)
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

// Copies the pixels of `area` between two 32-bit surfaces of the same size.
void copyPixels(const SDL_Surface& from, SDL_Surface& to, const SDL_Rect& area);

}  // namespace engine

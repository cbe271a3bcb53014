/*
 * Turns a text widget into white glyphs on a transparent texture and keeps the result per widget.
 * render gathers what the pixels depend on into a key; when the key or the widget's node differs
 * from the stored one, draw builds a new surface and render uploads it. draw gets its lines from
 * TextLayout and splits them by font face with Shaper, both for measuring and for drawing, so the
 * two agree. The faces are borrowed from Fonts and may change size after endText, so that call
 * comes only once draw is done. endFrame advances the frame count by which unused entries are
 * dropped.
 */
#include "engine/render/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/render/TextLayout.h"
#include "engine/res/Fonts.h"
#include "engine/res/TrueType.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Textures not drawn for this many frames are freed.
constexpr std::uint64_t kKeepFrames = 120;

// Neighbouring characters drawn with the same face, so that they are shaped together; the face
// belongs to Fonts.
struct Run {
    TTF_Font* face;
    std::u32string text;
};

// The faces for one text at one pixel size, in order of preference. The list must not be empty:
// main and faceFor fall back to its front.
class Shaper {
public:
    explicit Shaper(std::vector<TTF_Font*> faces) : faces_(std::move(faces)) {}

    // With Latin in the first face and Chinese in the second, "A 中" gives two runs, "A " and "中".
    // A space at the start of a line has no run to join and takes the face that faceFor finds.
    std::vector<Run> runs(const std::u32string& line) const {
        std::vector<Run> out;
        for (char32_t c : line) {
            TTF_Font* f = faceFor(c);
            // Spaces stay in the run they are in.
            if (!out.empty() && (out.back().face == f || c == U' ')) {
                out.back().text.push_back(c);
                continue;
            }
            out.push_back({f, std::u32string(1, c)});
        }
        return out;
    }
    // Each run is measured shaped, as it will be drawn. A run that cannot be measured adds
    // nothing.
    int width(const std::u32string& line) const {
        int total = 0;
        for (const Run& r : runs(line)) {
            int w = 0, h = 0;
            if (trueType()->SizeUTF8(r.face, TextLayout::encode(r.text).c_str(), &w, &h) == 0) total += w;
        }
        return total;
    }
    TTF_Font* main() const { return faces_.front(); }

private:
    TTF_Font* faceFor(char32_t c) const {
        for (TTF_Font* f : faces_)
            if (trueType()->GlyphIsProvided32(f, c)) return f;
        // No face has the character: the main face takes it, so every character still lands in a
        // run.
        return faces_.front();
    }
    std::vector<TTF_Font*> faces_;
};

// The text's font (or the default one) at a size, then the fallback faces.
std::optional<Shaper> makeShaper(Fonts& fonts, const std::string& font, const std::string& language, int size, bool bold) {
    TTF_Font* main = fonts.get(font, size, bold, language);
    if (!main) main = fonts.get(Text::kDefaultFont, size, bold, language);
    // Neither the asked font nor the default one opens: there is nothing to draw with.
    if (!main) return std::nullopt;
    std::vector<TTF_Font*> faces{main};
    // The text's own font already stands first, and a fallback that does not open is left out.
    for (const std::string& fb : fonts.fallbacks())
        if (fb != font)
            if (TTF_Font* f = fonts.get(fb, size, bold, language)) faces.push_back(f);
    return Shaper(std::move(faces));
}

}  // namespace

bool TextRenderer::Picture::overflows(float boxWidth, float boxHeight) const {
    // Half a pixel of slack for the rounding of the box to pixels.
    return cut || (boxWidth > 0 && textWidth > boxWidth + 0.5f) || (boxHeight > 0 && textHeight > boxHeight + 0.5f);
}

const TextRenderer::Picture& TextRenderer::render(const Text& t, float pxPerUnit) {
    // At least 1, because Fonts::get refuses a size of 0: 0.3 pixels become 1.
    auto px = [&](float v) { return std::max(1, static_cast<int>(std::lround(v * pxPerUnit))); };
    Key key;
    key.text = t.text();
    key.font = t.font();
    key.language = t.language();
    key.pixelSize = px(static_cast<float>(t.fontSize()));
    // Capped at the wanted size, so a size of 12 with a minimum of 20 gives 12. As px never
    // returns 0, a value above 0 also tells draw that the text is in fit mode.
    key.minPixelSize = t.fit() ? std::min(key.pixelSize, px(static_cast<float>(t.minFontSize()))) : 0;
    // The box enters the key only where the layout depends on it; resizing a plain one-line text
    // therefore makes no new texture.
    key.width = t.wrap() || t.fit() ? static_cast<int>(std::lround(t.node().size().x * pxPerUnit)) : 0;
    key.height = t.fit() ? static_cast<int>(std::lround(t.node().size().y * pxPerUnit)) : 0;
    // draw reads the remainder as 0 left, 1 centre, 2 right; an alignment of 4 gives 1, centre.
    key.align = static_cast<int>(t.alignment()) % 3;
    key.spacing = t.lineSpacing();
    key.bold = t.bold();
    key.wrap = t.wrap();

    // References into an unordered_map survive later insertions, so the returned picture stays
    // valid until endFrame drops the entry or the same text is rendered anew.
    Entry& e = cache_[&t];
    NodeHandle node(t.node());
    if (e.node != node || !(e.key == key)) {
        e.node = node;
        // The key is stored before drawing, so a text that yields no surface is not tried again
        // until something in its key changes.
        e.key = std::move(key);
        e.owned.reset();
        e.pixels.reset();
        e.picture = {};
        Picture layout;
        SurfacePtr s = draw(e.key, layout);
        fonts_.endText();
        if (s) {
            e.owned.reset(SDL_CreateTextureFromSurface(renderer_, s.get()));
            if (e.owned) {
                SDL_SetTextureBlendMode(e.owned.get(), SDL_BLENDMODE_BLEND);
                layout.texture = e.owned.get();
                layout.width = s->w;
                layout.height = s->h;
                // Counted from 1, which leaves 0 for an entry without a texture.
                layout.id = renders_ + 1;
                e.pixels = std::move(s);
                layout.pixels = e.pixels.get();
            }
        }
        // Stored even without a texture, so the caller still gets whatever draw measured.
        e.picture = layout;
        ++renders_;
    }
    e.lastUsed = frame_;
    return e.picture;
}

void TextRenderer::endFrame() {
    fonts_.endFrame();
    ++frame_;
    // A text last drawn in frame 10 goes when frame_ reaches 131, after 120 frames without it. Its
    // texture and surface are freed with the entry.
    std::erase_if(cache_, [this](const auto& kv) { return kv.second.lastUsed + kKeepFrames < frame_; });
}

// Returns null when there is nothing to show or no font; layout is filled in as far as the work
// got.
SurfacePtr TextRenderer::draw(const Key& key, Picture& layout) {
    if (key.text.empty()) return nullptr;
    std::optional<Shaper> base = makeShaper(fonts_, key.font, key.language, key.pixelSize, key.bold);
    if (!base) return nullptr;
    auto skipOf = [&](const Shaper& s) { return static_cast<float>(trueType()->FontLineSkip(s.main())) * key.spacing; };
    const std::u32string text = TextLayout::decode(key.text);
    const float boxWidth = static_cast<float>(key.width), boxHeight = static_cast<float>(key.height);

    TextLayout::Fitted fitted;
    std::optional<Shaper> fittedFaces;  // the faces at the fitted size, when it is not the text's own
    if (key.minPixelSize > 0) {
        // Sizes are tried with the widths at the text's own size scaled
        // down, which opens no face per size tried; the size found is then
        // checked with its own faces (glyph widths round differently) and
        // the next smaller size tried while that overflows.
        const float own = static_cast<float>(key.pixelSize), ownSkip = skipOf(*base);
        const TextLayout::Metrics scaled{
            [&](const std::u32string& l, int size) { return static_cast<float>(base->width(l)) * static_cast<float>(size) / own; },
            [&](int size) { return ownSkip * static_cast<float>(size) / own; }};
        // Each round searches from one below the last size found. If 31 was found but its real
        // width is 201 in a box of 200, the next search starts at 30.
        for (int top = key.pixelSize;; top = fitted.size - 1) {
            fitted = TextLayout::fit(text, boxWidth, boxHeight, top, key.minPixelSize, key.wrap, scaled);
            // At the text's own size the scale is 1, so the widths were exact and need no second
            // check.
            if (fitted.size == key.pixelSize) break;
            fittedFaces = makeShaper(fonts_, key.font, key.language, fitted.size, key.bold);
            // A result at the minimum, or one that does not fit, cannot be helped by a smaller
            // size.
            if (!fittedFaces || !fitted.fits || fitted.size <= key.minPixelSize) break;
            float widest = 0;
            for (const auto& l : fitted.lines) widest = std::max(widest, static_cast<float>(fittedFaces->width(l)));
            if (widest <= boxWidth && TextLayout::height(fitted.lines.size(), fitted.size, skipOf(*fittedFaces)) <= boxHeight) break;
        }
    } else {
        fitted.size = key.pixelSize;
        fitted.lines = TextLayout::lines(text, key.wrap, boxWidth,
                                         [&](const std::u32string& l) { return static_cast<float>(base->width(l)); }, &fitted.cut);
    }
    const Shaper& faces = fittedFaces && fitted.size != key.pixelSize ? *fittedFaces : *base;
    const float skip = skipOf(faces);
    const auto& lines = fitted.lines;
    TTF_Font* main = faces.main();

    std::vector<int> widths;
    int width = 0;
    for (const auto& l : lines) {
        widths.push_back(faces.width(l));
        width = std::max(width, widths.back());
    }
    // Filled in before the early returns below, so a text without visible width still reports its
    // layout.
    layout.pixelSize = fitted.size;
    layout.lines = static_cast<int>(lines.size());
    layout.textWidth = static_cast<float>(width);
    layout.textHeight = TextLayout::height(lines.size(), fitted.size, skip);
    layout.cut = fitted.cut;
    // The first line takes the font's full height, not the one em of textHeight, to leave room for
    // ascent and descent. With a height of 23 and a skip of 24, three lines need 71 pixels.
    int height = static_cast<int>(std::ceil(static_cast<float>(trueType()->FontHeight(main)) + skip * static_cast<float>(lines.size() - 1)));
    if (width <= 0 || height <= 0) return nullptr;

    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return nullptr;
    // Transparent white, not transparent black, so that filtering at the glyph edges mixes in no
    // dark colour.
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 0));
    const SDL_Color white{255, 255, 255, 255};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        int x = key.align == 0 ? 0 : key.align == 1 ? (width - widths[i]) / 2 : width - widths[i];
        // Rounded from the full offset, not added up line by line, so rounding errors do not grow:
        // a skip of 20.4 puts lines at 0, 20 and 41.
        int y = static_cast<int>(std::lround(skip * static_cast<float>(i)));
        for (const Run& run : faces.runs(lines[i])) {
            SurfacePtr piece(trueType()->RenderUTF8_Blended(run.face, TextLayout::encode(run.text).c_str(), white));
            // A run that fails does not move x, just as width counts nothing for a run it cannot
            // measure.
            if (!piece) continue;
            // Copy, not blend: blending onto transparent pixels would darken the glyph edges.
            SDL_SetSurfaceBlendMode(piece.get(), SDL_BLENDMODE_NONE);
            // Lines up the baselines: with an ascent of 20 in the main face and 17 in the run's
            // face, the piece is placed 3 pixels lower.
            SDL_Rect dst{x, y + trueType()->FontAscent(main) - trueType()->FontAscent(run.face), piece->w, piece->h};
            SDL_BlitSurface(piece.get(), nullptr, surface.get(), &dst);
            x += piece->w;
        }
    }
    return surface;
}

}  // namespace engine

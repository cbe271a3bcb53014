#include "engine/render/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/TextLayout.h"
#include "engine/res/Fonts.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Textures not drawn for this many frames are freed.
constexpr std::uint64_t kKeepFrames = 120;

struct Run {
    TTF_Font* face;
    std::u32string text;
};

class Shaper {
public:
    explicit Shaper(std::vector<TTF_Font*> faces) : faces_(std::move(faces)) {}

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
    int width(const std::u32string& line) const {
        int total = 0;
        for (const Run& r : runs(line)) {
            int w = 0, h = 0;
            if (TTF_SizeUTF8(r.face, TextLayout::encode(r.text).c_str(), &w, &h) == 0) total += w;
        }
        return total;
    }
    TTF_Font* main() const { return faces_.front(); }

private:
    TTF_Font* faceFor(char32_t c) const {
        for (TTF_Font* f : faces_)
            if (TTF_GlyphIsProvided32(f, c)) return f;
        return faces_.front();
    }
    std::vector<TTF_Font*> faces_;
};

}  // namespace

const TextRenderer::Picture& TextRenderer::render(const Text& t, float pxPerUnit) {
    Key key;
    key.text = t.text();
    key.font = t.font();
    key.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(t.fontSize()) * pxPerUnit)));
    key.width = t.wrap() ? static_cast<int>(std::lround(t.node().size().x * pxPerUnit)) : 0;
    key.align = static_cast<int>(t.alignment()) % 3;
    key.spacing = t.lineSpacing();
    key.bold = t.bold();
    key.wrap = t.wrap();

    Entry& e = cache_[&t];
    NodeHandle node(t.node());
    if (e.node != node || !(e.key == key)) {
        e.node = node;
        e.key = std::move(key);
        e.owned.reset();
        e.picture = {};
        if (SurfacePtr s = draw(e.key)) {
            e.owned.reset(SDL_CreateTextureFromSurface(renderer_, s.get()));
            if (e.owned) {
                SDL_SetTextureBlendMode(e.owned.get(), SDL_BLENDMODE_BLEND);
                e.picture = {e.owned.get(), s->w, s->h, renders_ + 1};
            }
        }
        ++renders_;
    }
    e.lastUsed = frame_;
    return e.picture;
}

void TextRenderer::endFrame() {
    ++frame_;
    std::erase_if(cache_, [this](const auto& kv) { return kv.second.lastUsed + kKeepFrames < frame_; });
}

SurfacePtr TextRenderer::draw(const Key& key) {
    if (key.text.empty()) return nullptr;
    TTF_Font* main = fonts_.get(key.font, key.pixelSize, key.bold);
    if (!main) main = fonts_.get(Text::kDefaultFont, key.pixelSize, key.bold);
    if (!main) return nullptr;
    std::vector<TTF_Font*> faces{main};
    for (const std::string& fb : fonts_.fallbacks())
        if (fb != key.font)
            if (TTF_Font* f = fonts_.get(fb, key.pixelSize, key.bold)) faces.push_back(f);
    Shaper shaper(faces);

    auto lines = TextLayout::lines(TextLayout::decode(key.text), key.wrap, static_cast<float>(key.width),
                                   [&](const std::u32string& s) { return static_cast<float>(shaper.width(s)); });
    std::vector<int> widths;
    int width = 0;
    for (const auto& l : lines) {
        widths.push_back(shaper.width(l));
        width = std::max(width, widths.back());
    }
    float skip = static_cast<float>(TTF_FontLineSkip(main)) * key.spacing;
    int height = static_cast<int>(std::ceil(static_cast<float>(TTF_FontHeight(main)) + skip * static_cast<float>(lines.size() - 1)));
    if (width <= 0 || height <= 0) return nullptr;

    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return nullptr;
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 0));
    const SDL_Color white{255, 255, 255, 255};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        int x = key.align == 0 ? 0 : key.align == 1 ? (width - widths[i]) / 2 : width - widths[i];
        int y = static_cast<int>(std::lround(skip * static_cast<float>(i)));
        for (const Run& run : shaper.runs(lines[i])) {
            SurfacePtr piece(TTF_RenderUTF8_Blended(run.face, TextLayout::encode(run.text).c_str(), white));
            if (!piece) continue;
            // Copy, not blend: blending onto transparent pixels would darken the glyph edges.
            SDL_SetSurfaceBlendMode(piece.get(), SDL_BLENDMODE_NONE);
            SDL_Rect dst{x, y + TTF_FontAscent(main) - TTF_FontAscent(run.face), piece->w, piece->h};
            SDL_BlitSurface(piece.get(), nullptr, surface.get(), &dst);
            x += piece->w;
        }
    }
    return surface;
}

}  // namespace engine

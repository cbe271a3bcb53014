#include "engine/render/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <optional>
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

// The text's font (or the default one) at a size, then the fallback faces.
std::optional<Shaper> makeShaper(Fonts& fonts, const std::string& font, const std::string& language, int size, bool bold) {
    TTF_Font* main = fonts.get(font, size, bold, language);
    if (!main) main = fonts.get(Text::kDefaultFont, size, bold, language);
    if (!main) return std::nullopt;
    std::vector<TTF_Font*> faces{main};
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
    auto px = [&](float v) { return std::max(1, static_cast<int>(std::lround(v * pxPerUnit))); };
    Key key;
    key.text = t.text();
    key.font = t.font();
    key.language = t.language();
    key.pixelSize = px(static_cast<float>(t.fontSize()));
    key.minPixelSize = t.fit() ? std::min(key.pixelSize, px(static_cast<float>(t.minFontSize()))) : 0;
    key.width = t.wrap() || t.fit() ? static_cast<int>(std::lround(t.node().size().x * pxPerUnit)) : 0;
    key.height = t.fit() ? static_cast<int>(std::lround(t.node().size().y * pxPerUnit)) : 0;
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
        Picture layout;
        if (SurfacePtr s = draw(e.key, layout)) {
            e.owned.reset(SDL_CreateTextureFromSurface(renderer_, s.get()));
            if (e.owned) {
                SDL_SetTextureBlendMode(e.owned.get(), SDL_BLENDMODE_BLEND);
                layout.texture = e.owned.get();
                layout.width = s->w;
                layout.height = s->h;
                layout.id = renders_ + 1;
            }
        }
        e.picture = layout;
        ++renders_;
    }
    e.lastUsed = frame_;
    return e.picture;
}

void TextRenderer::endFrame() {
    ++frame_;
    std::erase_if(cache_, [this](const auto& kv) { return kv.second.lastUsed + kKeepFrames < frame_; });
}

SurfacePtr TextRenderer::draw(const Key& key, Picture& layout) {
    if (key.text.empty()) return nullptr;
    // The faces set to a size (fitting tries several); the faces are shared
    // by all sizes, so they are set again whenever the size changes.
    std::optional<Shaper> shaper;
    int shaperSize = 0;
    auto sized = [&](int size) -> const Shaper* {
        if (size != shaperSize || !shaper) {
            shaper = makeShaper(fonts_, key.font, key.language, size, key.bold);
            shaperSize = size;
        }
        return shaper ? &*shaper : nullptr;
    };
    if (!sized(key.pixelSize)) return nullptr;
    auto widthAt = [&](const std::u32string& l, int size) { return static_cast<float>(sized(size)->width(l)); };
    auto skipAt = [&](int size) { return static_cast<float>(TTF_FontLineSkip(sized(size)->main())) * key.spacing; };

    const std::u32string text = TextLayout::decode(key.text);
    TextLayout::Fitted fitted;
    if (key.minPixelSize > 0) {
        fitted = TextLayout::fit(text, static_cast<float>(key.width), static_cast<float>(key.height), key.pixelSize,
                                 key.minPixelSize, key.wrap, {widthAt, skipAt});
    } else {
        fitted.size = key.pixelSize;
        fitted.lines = TextLayout::lines(text, key.wrap, static_cast<float>(key.width),
                                         [&](const std::u32string& l) { return widthAt(l, key.pixelSize); }, &fitted.cut);
    }
    const float skip = skipAt(fitted.size);
    const Shaper& faces = *sized(fitted.size);
    const auto& lines = fitted.lines;
    TTF_Font* main = faces.main();

    std::vector<int> widths;
    int width = 0;
    for (const auto& l : lines) {
        widths.push_back(faces.width(l));
        width = std::max(width, widths.back());
    }
    layout.pixelSize = fitted.size;
    layout.lines = static_cast<int>(lines.size());
    layout.textWidth = static_cast<float>(width);
    layout.textHeight = TextLayout::height(lines.size(), fitted.size, skip);
    layout.cut = fitted.cut;
    int height = static_cast<int>(std::ceil(static_cast<float>(TTF_FontHeight(main)) + skip * static_cast<float>(lines.size() - 1)));
    if (width <= 0 || height <= 0) return nullptr;

    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return nullptr;
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 0));
    const SDL_Color white{255, 255, 255, 255};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        int x = key.align == 0 ? 0 : key.align == 1 ? (width - widths[i]) / 2 : width - widths[i];
        int y = static_cast<int>(std::lround(skip * static_cast<float>(i)));
        for (const Run& run : faces.runs(lines[i])) {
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

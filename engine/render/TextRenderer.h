#pragma once
// Turns Text widgets into textures: lays the text out in lines, splits each
// line into runs by the face that has its characters (the text's font first,
// then the fallback faces, each in its face for the text's language), shapes
// and draws each run with SDL_ttf, in white (the colour is applied when
// drawing); a text in fit mode is laid out at the size that fits its
// rectangle. A text's texture is made again only when what it shows changes
// (text, font, language, size, bold, rectangle, fit, spacing, alignment, or
// the pixel scale); textures unused for a while are freed.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/core/SdlPtr.h"
#include "engine/scene/NodeHandle.h"
#include "engine/scene/Text.h"

namespace engine {

class Fonts;

class TextRenderer {
public:
    struct Picture {
        SDL_Texture* texture = nullptr;
        const SDL_Surface* pixels = nullptr;  // the same picture, ARGB8888
        int width = 0;   // pixels
        int height = 0;
        std::uint64_t id = 0;  // unique per picture made: tells it from an earlier one at the same address
        // The layout, in pixels: the size drawn (the fitted one in fit mode),
        // the widest line, the height of the lines (one em, then a line skip
        // each), and whether a word had to be broken between characters.
        int pixelSize = 0;
        int lines = 0;
        float textWidth = 0, textHeight = 0;
        bool cut = false;
        // Whether the text runs out of a box of that many pixels (a side of 0 is unbounded).
        bool overflows(float boxWidth, float boxHeight) const;
    };

    TextRenderer(SDL_Renderer* renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {}

    // pxPerUnit: target pixels per design unit.
    const Picture& render(const Text& text, float pxPerUnit);
    void endFrame();
    std::uint64_t renders() const { return renders_; }  // textures made so far

private:
    struct Key {
        std::string text, font, language;
        int pixelSize = 0;
        int minPixelSize = 0;  // fit mode; 0 off
        int width = 0;         // the box, when wrapping or fitting
        int height = 0;        // the box, when fitting
        int align = 0;
        float spacing = 1;
        bool bold = false, wrap = false;
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        NodeHandle node;  // the text's node when it was made: a reused address is not the same text
        Key key;
        TexturePtr owned;
        SurfacePtr pixels;
        Picture picture;
        std::uint64_t lastUsed = 0;
    };
    SurfacePtr draw(const Key& key, Picture& layout);

    SDL_Renderer* renderer_;
    Fonts& fonts_;
    std::unordered_map<const Text*, Entry> cache_;
    std::uint64_t frame_ = 0;
    std::uint64_t renders_ = 0;
};

}  // namespace engine

#pragma once
// Turns Text widgets into textures: lays the text out in lines, splits each
// line into runs by the face that has its characters (the text's font first,
// then the fallback faces), shapes and draws each run with SDL_ttf, in white
// (the colour is applied when drawing). A text's texture is made again only
// when what it shows changes (text, font, size, bold, width, spacing,
// alignment, or the pixel scale); textures unused for a while are freed.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/render/SdlPtr.h"
#include "engine/scene/NodeHandle.h"
#include "engine/scene/Text.h"

namespace engine {

class Fonts;

class TextRenderer {
public:
    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0;   // pixels
        int height = 0;
        std::uint64_t id = 0;  // unique per picture made: tells it from an earlier one at the same address
    };

    TextRenderer(SDL_Renderer* renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {}

    // pxPerUnit: target pixels per design unit.
    const Picture& render(const Text& text, float pxPerUnit);
    void endFrame();
    std::uint64_t renders() const { return renders_; }  // textures made so far

private:
    struct Key {
        std::string text, font;
        int pixelSize = 0;
        int width = 0;
        int align = 0;
        float spacing = 1;
        bool bold = false, wrap = false;
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        NodeHandle node;  // the text's node when it was made: a reused address is not the same text
        Key key;
        TexturePtr owned;
        Picture picture;
        std::uint64_t lastUsed = 0;
    };
    SurfacePtr draw(const Key& key);

    SDL_Renderer* renderer_;
    Fonts& fonts_;
    std::unordered_map<const Text*, Entry> cache_;
    std::uint64_t frame_ = 0;
    std::uint64_t renders_ = 0;
};

}  // namespace engine

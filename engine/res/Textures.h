#pragma once
// Sprite textures by name, each loaded once from <asset root>/sprites/<name>.png
// for one SDL renderer, with the picture kept as an ARGB8888 surface too (a
// software target copies from it directly). A sprite that cannot be loaded is
// logged once and reads as null from then on (the image then draws as a plain
// rectangle).
#include <map>
#include <string>
#include <string_view>

#include "engine/core/SdlPtr.h"

namespace engine {

class Textures {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        const SDL_Surface* pixels = nullptr;  // null when it could not be kept
        int width = 0;
        int height = 0;
    };

    explicit Textures(SDL_Renderer* renderer) : renderer_(renderer) {}

    const Entry& get(std::string_view name);

private:
    struct Slot {
        TexturePtr owned;
        SurfacePtr pixels;
        Entry entry;
    };
    SDL_Renderer* renderer_;
    std::map<std::string, Slot, std::less<>> cache_;
};

}  // namespace engine

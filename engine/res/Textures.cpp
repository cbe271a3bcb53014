/*
 * Loads a sprite at its first request and answers later ones from a cache by name.
 */
#include "engine/res/Textures.h"

#include <SDL2/SDL_image.h>

#include "engine/core/Log.h"
#include "engine/res/Resources.h"

namespace engine {

const Textures::Entry& Textures::get(std::string_view name) {
    auto it = cache_.find(name);
    // Failed sprites have a slot too, so they are neither loaded nor logged again.
    if (it != cache_.end()) return it->second.entry;
    Slot slot;
    auto file = Resources::root() / "sprites" / (std::string(name) + ".png");
    SurfacePtr surface(IMG_Load(file.string().c_str()));
    if (surface) slot.owned.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (slot.owned) {
        SDL_SetTextureBlendMode(slot.owned.get(), SDL_BLENDMODE_BLEND);
        slot.pixels.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        slot.entry = {slot.owned.get(), slot.pixels.get(), surface->w, surface->h};
    } else {
        Log::line("Textures: cannot load sprite \"" + std::string(name) + "\": " + SDL_GetError());
    }
    // Map elements stay in place when others are added, so the returned reference holds for the
    // lifetime of this object.
    return cache_.emplace(std::string(name), std::move(slot)).first->second.entry;
}

}  // namespace engine

/*
 * Gives the one table of SDL_ttf function pointers, bound at link time on Android and in the
 * browser and looked up by name in the loaded library elsewhere.
 */
#include "engine/res/TrueType.h"

#include "engine/core/SharedLibrary.h"

namespace engine {

const TrueType* trueType() {
#if defined(__ANDROID__) || defined(__EMSCRIPTEN__)
#define TD_TRUETYPE_LINKED(name) TTF_##name,
    static const TrueType linked{TD_TRUETYPE_FUNCTIONS(TD_TRUETYPE_LINKED)};
#undef TD_TRUETYPE_LINKED
    return &linked;
#else
    static TrueType table{};
    // The library stays loaded: faces may outlive any one user.
    static const bool loaded = [] {
        SharedLibrary library(SharedLibrary::sdlCompanion("SDL2_ttf"));
// For Init this becomes library.get(table.Init, "TTF_Init").
#define TD_TRUETYPE_GET(name) library.get(table.name, "TTF_" #name);
        TD_TRUETYPE_FUNCTIONS(TD_TRUETYPE_GET)
#undef TD_TRUETYPE_GET
        return library.complete();
    }();
    return loaded ? &table : nullptr;
#endif
}

}  // namespace engine

#include "engine/audio/Mixer.h"

#include "engine/core/SharedLibrary.h"

namespace engine {

const Mixer* mixer() {
#if defined(__ANDROID__) || defined(__EMSCRIPTEN__)
#define TD_MIXER_LINKED(name) Mix_##name,
    static const Mixer linked{TD_MIXER_FUNCTIONS(TD_MIXER_LINKED)};
#undef TD_MIXER_LINKED
    return &linked;
#else
    static Mixer table{};
    // The library stays loaded: its device may play to the end of the process.
    static const bool loaded = [] {
        SharedLibrary library(SharedLibrary::sdlCompanion("SDL2_mixer"));
#define TD_MIXER_GET(name) library.get(table.name, "Mix_" #name);
        TD_MIXER_FUNCTIONS(TD_MIXER_GET)
#undef TD_MIXER_GET
        return library.complete();
    }();
    return loaded ? &table : nullptr;
#endif
}

}  // namespace engine

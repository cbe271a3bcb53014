#include "engine/audio/Mixer.h"

#include <SDL.h>

#include <type_traits>

namespace engine {

#if defined(__ANDROID__) || defined(__EMSCRIPTEN__)

const Mixer* mixer() {
    static const Mixer linked{Mix_Init, Mix_Quit, Mix_OpenAudio, Mix_CloseAudio, Mix_AllocateChannels, Mix_LoadWAV_RW,
                              Mix_FreeChunk, Mix_PlayChannel, Mix_GroupOldest, Mix_Volume, Mix_Playing, Mix_HaltChannel,
                              Mix_Pause, Mix_Resume, Mix_LoadMUS, Mix_FreeMusic, Mix_PlayMusic, Mix_VolumeMusic,
                              Mix_HaltMusic, Mix_PauseMusic, Mix_ResumeMusic, Mix_PlayingMusic, Mix_PausedMusic};
    return &linked;
}

#else

namespace {

#if defined(_WIN32)
constexpr const char* kLibrary = "SDL2_mixer.dll";
#elif defined(__APPLE__)
constexpr const char* kLibrary = "libSDL2_mixer-2.0.0.dylib";
#else
constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";
#endif

// Fills the table from the library; false when it or one of its functions is missing.
bool load(Mixer& m) {
    void* library = SDL_LoadObject(kLibrary);
    if (!library) return false;
    bool all = true;
    auto get = [&](auto& fn, const char* name) {
        fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(SDL_LoadFunction(library, name));
        all = all && fn;
    };
    get(m.Init, "Mix_Init");
    get(m.Quit, "Mix_Quit");
    get(m.OpenAudio, "Mix_OpenAudio");
    get(m.CloseAudio, "Mix_CloseAudio");
    get(m.AllocateChannels, "Mix_AllocateChannels");
    get(m.LoadWAV_RW, "Mix_LoadWAV_RW");
    get(m.FreeChunk, "Mix_FreeChunk");
    get(m.PlayChannel, "Mix_PlayChannel");
    get(m.GroupOldest, "Mix_GroupOldest");
    get(m.Volume, "Mix_Volume");
    get(m.Playing, "Mix_Playing");
    get(m.HaltChannel, "Mix_HaltChannel");
    get(m.Pause, "Mix_Pause");
    get(m.Resume, "Mix_Resume");
    get(m.LoadMUS, "Mix_LoadMUS");
    get(m.FreeMusic, "Mix_FreeMusic");
    get(m.PlayMusic, "Mix_PlayMusic");
    get(m.VolumeMusic, "Mix_VolumeMusic");
    get(m.HaltMusic, "Mix_HaltMusic");
    get(m.PauseMusic, "Mix_PauseMusic");
    get(m.ResumeMusic, "Mix_ResumeMusic");
    get(m.PlayingMusic, "Mix_PlayingMusic");
    get(m.PausedMusic, "Mix_PausedMusic");
    return all;  // the library stays loaded: its device may play to the end of the process
}

}  // namespace

const Mixer* mixer() {
    static Mixer table{};
    static const bool loaded = load(table);
    return loaded ? &table : nullptr;
}

#endif

}  // namespace engine

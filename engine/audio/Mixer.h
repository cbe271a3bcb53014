#pragma once
// SDL_mixer's functions that the engine calls, by their names without the
// Mix_ prefix. On the desktop the library is loaded when a sound device
// first opens (SDL_LoadObject), so that a run without sound (headless) does
// not load it nor the decoders and synthesisers it links (FluidSynth, JACK,
// GLib and a dozen more); on Android and in the browser it is linked in.
#include <SDL_mixer.h>

namespace engine {

#define TD_MIXER_FUNCTIONS(X)                                                                                        \
    X(Init) X(Quit) X(OpenAudio) X(CloseAudio) X(AllocateChannels) X(LoadWAV_RW) X(FreeChunk) X(PlayChannel)         \
    X(GroupOldest) X(Volume) X(Playing) X(HaltChannel) X(Pause) X(Resume) X(LoadMUS) X(FreeMusic) X(PlayMusic)      \
    X(VolumeMusic) X(HaltMusic) X(PauseMusic) X(ResumeMusic) X(PlayingMusic) X(PausedMusic)

struct Mixer {
#define TD_MIXER_FIELD(name) decltype(&Mix_##name) name;
    TD_MIXER_FUNCTIONS(TD_MIXER_FIELD)
#undef TD_MIXER_FIELD
};

// The library, loaded on the first call and kept to the end of the process;
// null when it cannot be loaded (the reason is SDL_GetError()'s).
const Mixer* mixer();

}  // namespace engine

#pragma once
// SDL_mixer's functions that the engine calls, by their names without the
// Mix_ prefix. On the desktop the library is loaded when a sound device
// first opens (SDL_LoadObject), so that a run without sound (headless) does
// not load it nor the decoders and synthesisers it links (FluidSynth, JACK,
// GLib and a dozen more); on Android and in the browser it is linked in.
#include <SDL_mixer.h>

namespace engine {

struct Mixer {
    decltype(&Mix_Init) Init;
    decltype(&Mix_Quit) Quit;
    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_PlayChannel) PlayChannel;
    decltype(&Mix_GroupOldest) GroupOldest;
    decltype(&Mix_Volume) Volume;
    decltype(&Mix_Playing) Playing;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_Pause) Pause;
    decltype(&Mix_Resume) Resume;
    decltype(&Mix_LoadMUS) LoadMUS;
    decltype(&Mix_FreeMusic) FreeMusic;
    decltype(&Mix_PlayMusic) PlayMusic;
    decltype(&Mix_VolumeMusic) VolumeMusic;
    decltype(&Mix_HaltMusic) HaltMusic;
    decltype(&Mix_PauseMusic) PauseMusic;
    decltype(&Mix_ResumeMusic) ResumeMusic;
    decltype(&Mix_PlayingMusic) PlayingMusic;
    decltype(&Mix_PausedMusic) PausedMusic;
};

// The library, loaded on the first call and kept to the end of the process;
// null when it cannot be loaded (the reason is SDL_GetError()'s).
const Mixer* mixer();

}  // namespace engine

#include "engine/audio/AudioClip.h"

#include "engine/audio/Mixer.h"

#include "engine/core/Log.h"

namespace engine {

AudioClip::AudioClip(std::string path, std::filesystem::path file) : path_(std::move(path)), file_(std::move(file)) {}

AudioClip::~AudioClip() {
    if (chunk_) mixer()->FreeChunk(chunk_);
}

Mix_Chunk* AudioClip::chunk() {
    if (!tried_) {
        tried_ = true;
        // The stream is closed here: SDL_mixer does not free it for a file it cannot read.
        if (SDL_RWops* rw = SDL_RWFromFile(file_.c_str(), "rb")) {
            chunk_ = mixer()->LoadWAV_RW(rw, 0);
            SDL_RWclose(rw);
        }
        if (!chunk_) Log::line("audio: cannot decode " + file_.string() + ": " + Mix_GetError());
    }
    return chunk_;
}

}  // namespace engine

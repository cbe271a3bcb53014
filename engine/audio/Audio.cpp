/*
 * Opens the sound device in stages and shares its effect channels and single music stream among
 * the sources. A play is reported first, then started on a channel or on the music stream, and the
 * source is recorded as owner. Later calls look that ownership up to find what a source may still
 * pause, stop or change. When a stage of the start-up fails, the object stays usable: plays are
 * still counted and announced, but nothing sounds.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>

#include <algorithm>

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/res/AudioFiles.h"

namespace engine {

// The decoded music of the source that owns the stream.
struct Audio::MusicStream {
    Mix_Music* music = nullptr;
    std::filesystem::path file;
    ~MusicStream() {
        if (music) mixer()->FreeMusic(music);
    }
};

Audio::Audio(Device device) {
    if (device == Device::None) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::line(std::string("audio: no audio subsystem (") + SDL_GetError() + "); running silent");
        return;
    }
    // Each flag records a stage that succeeded, so the destructor undoes just those. An early
    // return leaves channelOwner_ empty, which turns the loops over channels into no-ops that do
    // not touch the mixer.
    sdlAudio_ = true;
    const Mixer* mix = mixer();
    if (!mix) {
        Log::line(std::string("audio: cannot load SDL_mixer (") + SDL_GetError() + "); running silent");
        return;
    }
    mixerStarted_ = true;
    mix->Init(MIX_INIT_OGG);
    if (mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::line(std::string("audio: no audio device (") + Mix_GetError() + "); running silent");
        return;
    }
    open_ = true;
    mix->AllocateChannels(kChannels);
    channelOwner_.assign(kChannels, nullptr);
}

// Every AudioSource must be gone by now, since its destructor calls releaseSource() on this
// object.
Audio::~Audio() {
    clips_.clear();  // chunks and music are freed while the device is still open
    music_.reset();
    if (open_) mixer()->CloseAudio();
    if (mixerStarted_) mixer()->Quit();
    if (sdlAudio_ && !leftToExit_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioClipPtr Audio::loadClip(std::string_view path) {
    auto it = clips_.find(path);
    if (it != clips_.end()) return it->second;
    AudioClipPtr clip;
    if (auto file = findAudioFile(path)) clip = std::make_shared<AudioClip>(std::string(path), *file);
    clips_.emplace(std::string(path), clip);  // a missing clip is remembered too
    return clip;
}

int Audio::playCount(std::string_view path) const {
    auto it = counts_.find(path);
    return it == counts_.end() ? 0 : it->second;
}

void Audio::reportPlay(const AudioClip& clip, PlayKind kind) {
    // Counted before the event, so a listener that asks playCount() already sees this play.
    ++counts_[clip.path()];
    onPlay(clip.path(), kind);
}

int Audio::startChannel(AudioSource* owner, AudioClip& clip, int loops, int volume) {
    if (!open_) return -1;
    Mix_Chunk* chunk = clip.chunk();
    if (!chunk) return -1;
    int ch = mixer()->PlayChannel(-1, chunk, loops);
    if (ch < 0) {
        // Every channel busy: take the one that started first (the oldest sound).
        ch = mixer()->GroupOldest(-1);
        if (ch < 0 || (ch = mixer()->PlayChannel(ch, chunk, loops)) < 0) return -1;
    }
    mixer()->Volume(ch, volume);
    // Overwriting the entry is how a source loses a channel taken from it: its ownsChannel() check
    // fails from here on.
    channelOwner_[static_cast<std::size_t>(ch)] = owner;
    return ch;
}

// An entry outlasts its sound, hence the Playing() test. Playing() also counts paused channels,
// which lets AudioSource::unPause() find them again.
std::vector<int> Audio::channelsOf(const AudioSource* owner) const {
    std::vector<int> out;
    for (std::size_t ch = 0; ch < channelOwner_.size(); ++ch)
        if (channelOwner_[ch] == owner && mixer()->Playing(static_cast<int>(ch))) out.push_back(static_cast<int>(ch));
    return out;
}

// The decoded music stays in music_, so playing the same file again needs no reload.
void Audio::releaseSource(const AudioSource* owner) {
    for (std::size_t ch = 0; ch < channelOwner_.size(); ++ch) {
        if (channelOwner_[ch] != owner) continue;
        mixer()->HaltChannel(static_cast<int>(ch));
        channelOwner_[ch] = nullptr;
    }
    if (musicOwner_ == owner) {
        mixer()->HaltMusic();
        musicOwner_ = nullptr;
    }
}

bool Audio::claimMusic(AudioSource* owner, const std::filesystem::path& file, int loops, int volume) {
    if (!open_) return false;
    // A file that failed to decode is kept with a null music pointer, so asking for it again
    // neither reloads nor logs. The old music is halted before the new MusicStream replaces and
    // frees it.
    if (!music_ || music_->file != file) {
        mixer()->HaltMusic();
        music_ = std::make_unique<MusicStream>();
        music_->file = file;
        music_->music = mixer()->LoadMUS(file.c_str());
        if (!music_->music) Log::line("audio: cannot decode " + file.string() + ": " + Mix_GetError());
    }
    musicOwner_ = owner;
    if (!music_->music) return false;
    mixer()->VolumeMusic(volume);
    return mixer()->PlayMusic(music_->music, loops) == 0;
}

}  // namespace engine

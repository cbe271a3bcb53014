#pragma once
// The audio device: SDL_mixer opened once with many effect channels and one
// music stream. Without a device (none asked for, no sound card, or
// SDL_AUDIODRIVER=dummy) everything still works and stays silent. Every play request of a clip is announced on onPlay,
// which lets tests check that an effect was played without hearing it.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"

namespace engine {

class AudioSource;

enum class PlayKind { Play, OneShot, Music };

class Audio {
public:
    static constexpr int kChannels = 32;

    enum class Device { Open, None };
    // Opens the device (Device::None: never, and SDL's audio is not started);
    // on failure logs once and runs silently.
    explicit Audio(Device device = Device::Open);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    bool deviceOpen() const { return open_; }
    // The process is ending: at destruction the device is closed but SDL's
    // audio subsystem is left up, since shutting it down joins its
    // device-detection thread, which ALSA's backend runs in sleeps of 100 ms.
    void leaveSubsystemToExit() { leftToExit_ = true; }

    // The clip of an audio resource ("sound/sound_eff_button"), cached by
    // path; null when the resource does not exist (plays of it are silent).
    AudioClipPtr loadClip(std::string_view path);

    // Raised for every clip a source plays (clip resource path, how).
    Event<const std::string&, PlayKind> onPlay;
    // How many times the clip at this path was played since start (or reset).
    int playCount(std::string_view path) const;
    void resetPlayCounts() { counts_.clear(); }

private:
    friend class AudioSource;
    void reportPlay(const AudioClip& clip, PlayKind kind);
    // Channel bookkeeping: which source started what is on each channel.
    int startChannel(AudioSource* owner, AudioClip& clip, int loops, int volume);
    std::vector<int> channelsOf(const AudioSource* owner) const;
    void releaseSource(const AudioSource* owner);
    bool claimMusic(AudioSource* owner, const std::filesystem::path& file, int loops, int volume);
    bool ownsMusic(const AudioSource* owner) const { return musicOwner_ == owner; }
    bool ownsChannel(const AudioSource* owner, int ch) const {
        return ch >= 0 && static_cast<std::size_t>(ch) < channelOwner_.size() &&
               channelOwner_[static_cast<std::size_t>(ch)] == owner;
    }

    bool open_ = false;
    bool sdlAudio_ = false;
    bool mixerStarted_ = false;
    bool leftToExit_ = false;
    std::map<std::string, AudioClipPtr, std::less<>> clips_;
    std::map<std::string, int, std::less<>> counts_;
    std::vector<const AudioSource*> channelOwner_;
    const AudioSource* musicOwner_ = nullptr;
    struct MusicStream;
    std::unique_ptr<MusicStream> music_;
};

}  // namespace engine

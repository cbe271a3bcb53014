#pragma once
// A sound emitter with one clip, a loop flag, mute and volume. An effects
// source plays its clip on a channel and any number of one-shot clips that
// overlap each other; a music source streams its clip (one music stream at a
// time for the whole device). Mute and volume apply to everything the source
// is playing and to what it plays later. A source without a clip, or with a
// missing one, is silent.
#include "engine/audio/AudioClip.h"

namespace engine {

class Audio;

class AudioSource {
public:
    enum class Kind { Effects, Music };

    explicit AudioSource(Audio& audio, Kind kind = Kind::Effects);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    Kind kind() const { return kind_; }
    void setClip(AudioClipPtr clip) { clip_ = std::move(clip); }
    const AudioClipPtr& clip() const { return clip_; }

    void play();              // (re)starts the clip from the beginning
    void stop();              // stops the clip and every one-shot of this source
    void pause();
    void unPause();
    void playOneShot(const AudioClipPtr& clip);  // never loops, overlaps the rest

    void setLoop(bool loop) { loop_ = loop; }
    bool loop() const { return loop_; }
    void setMute(bool mute);
    bool mute() const { return mute_; }
    void setVolume(float volume);  // 0 to 1
    float volume() const { return volume_; }

    // Something of this source is sounding (always false without a device).
    bool isPlaying() const;

private:
    int mixVolume() const;
    void applyVolume();

    Audio& audio_;
    Kind kind_;
    AudioClipPtr clip_;
    int channel_ = -1;  // channel of the clip started by play()
    bool loop_ = false;
    bool mute_ = false;
    bool paused_ = false;
    float volume_ = 1;
};

}  // namespace engine

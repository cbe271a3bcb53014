/*
 * Plays clips for one owner, either as the music stream or on effect channels, by asking Audio for
 * them and then steering whatever it still owns there. Ownership is looked up afresh on each call,
 * because another source may have taken the music or a channel in the meantime. Volume changes
 * reach sounds already running through applyVolume(), while new ones start with mixVolume().
 */
#include "engine/audio/AudioSource.h"


#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"

namespace engine {

AudioSource::AudioSource(Audio& audio, Kind kind) : audio_(audio), kind_(kind) {}

AudioSource::~AudioSource() { audio_.releaseSource(this); }

int AudioSource::mixVolume() const {
    // Muting leaves volume_ untouched, so unmuting restores it. A volume of 0.5 gives 64 of the
    // mixer's 128.
    return mute_ ? 0 : static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME));
}

void AudioSource::play() {
    if (!clip_) return;
    paused_ = false;
    if (kind_ == Kind::Music) {
        audio_.reportPlay(*clip_, PlayKind::Music);
        // The mixer counts differently for the two kinds: 1 plays music once, while an effect
        // below needs 0, its number of extra repeats. For both, -1 loops without end.
        audio_.claimMusic(this, clip_->file(), loop_ ? -1 : 1, mixVolume());
        return;
    }
    // The channel may have gone to another source when all were busy; halting it unchecked would
    // cut that source's sound.
    if (audio_.ownsChannel(this, channel_)) mixer()->HaltChannel(channel_);
    audio_.reportPlay(*clip_, PlayKind::Play);
    channel_ = audio_.startChannel(this, *clip_, loop_ ? -1 : 0, mixVolume());
}

void AudioSource::playOneShot(const AudioClipPtr& clip) {
    if (!clip) return;
    audio_.reportPlay(*clip, PlayKind::OneShot);
    audio_.startChannel(this, *clip, 0, mixVolume());
}

void AudioSource::stop() {
    paused_ = false;
    channel_ = -1;
    audio_.releaseSource(this);
}

void AudioSource::pause() {
    if (!audio_.deviceOpen()) return;
    paused_ = true;
    if (audio_.ownsMusic(this)) mixer()->PauseMusic();
    for (int ch : audio_.channelsOf(this)) mixer()->Pause(ch);
}

void AudioSource::unPause() {
    if (!paused_) return;
    paused_ = false;
    if (audio_.ownsMusic(this)) mixer()->ResumeMusic();
    for (int ch : audio_.channelsOf(this)) mixer()->Resume(ch);
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    applyVolume();
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    applyVolume();
}

void AudioSource::applyVolume() {
    if (!audio_.deviceOpen()) return;
    if (audio_.ownsMusic(this)) mixer()->VolumeMusic(mixVolume());
    for (int ch : audio_.channelsOf(this)) mixer()->Volume(ch, mixVolume());
}

bool AudioSource::isPlaying() const {
    if (!audio_.deviceOpen() || paused_) return false;
    if (audio_.ownsMusic(this)) return mixer()->PlayingMusic() != 0;
    return !audio_.channelsOf(this).empty();
}

}  // namespace engine

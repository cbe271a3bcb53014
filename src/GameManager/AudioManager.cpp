/*
 * Loops background music through one source and plays one-shot effects through another, each
 * behind a stored on/off switch. The newest manager becomes the shared instance and routes
 * SoundHook calls to Play(), which passes them to PlayEffect(). Without an audio service both
 * sources stay null and playback calls do nothing, while the switches still load and save.
 */
#include "GameManager/AudioManager.h"

#include "Configs/Configs.h"
#include "GameManager/Constant.h"
#include "GameManager/SoundHook.h"
#include "GameManager/StoreText.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Services.h"
#include "engine/store/KeyValueStore.h"

namespace td {

AudioManager::AudioManager() {
    if (engine::Audio* audio = engine::services().audio) {
        audio_bg = std::make_unique<engine::AudioSource>(*audio, engine::AudioSource::Kind::Music);
        audio_bg->setLoop(true);
        audio_eff = std::make_unique<engine::AudioSource>(*audio, engine::AudioSource::Kind::Effects);
    }
    g_intance = this;
    SoundHook::Install([](std::string_view idx) { Play(idx); });
}

AudioManager::~AudioManager() {
    // A later manager may have taken over the instance and the hook; clearing them here would
    // silence it.
    if (g_intance != this) return;
    g_intance = nullptr;
    SoundHook::Install({});
}

void AudioManager::Init() {
    constexpr int kOff = Constant::SWITCH_CLOSE, kOn = Constant::SWITCH_OPEN;
    // A missing switch counts as on.
    switch_bg = StoreText::GetInt(Constant::LOCAL_DATA_MUSIC, kOn, kOff, kOn);
    switch_eff = StoreText::GetInt(Constant::LOCAL_DATA_EFFECT, kOn, kOff, kOn);
    PlayBgMusic();
}

void AudioManager::PlayBgMusic() {
    if (!audio_bg) return;
    if (switch_bg == Constant::SWITCH_OPEN) audio_bg->play();
    else audio_bg->stop();
}

void AudioManager::StopBgMusic() {
    if (audio_bg) audio_bg->stop();
}

void AudioManager::PauseBgMusic() {
    if (audio_bg) audio_bg->pause();
}

void AudioManager::PlayEffect(std::string_view idx) {
    const TSound* sound = Configs::TSounds.find(idx);
    if (!sound || switch_eff != Constant::SWITCH_OPEN || !audio_eff) return;
    // The device caches clips by path, so repeated effects load once.
    audio_eff->playOneShot(engine::services().audio->loadClip(sound->Path));
    audio_eff->setLoop(false);
}

// Stores the choice without touching playback; music starts or stops at the next PlayBgMusic().
// PlayEffect() reads its own switch on each call.
void AudioManager::SetMusicSwitch(int _switch) {
    switch_bg = _switch;
    StoreText::Store().setInt(Constant::LOCAL_DATA_MUSIC, _switch);
}

void AudioManager::SetEffectSwitch(int _switch) {
    switch_eff = _switch;
    StoreText::Store().setInt(Constant::LOCAL_DATA_EFFECT, _switch);
}

}  // namespace td

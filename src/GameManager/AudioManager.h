#pragma once
// Background music and named sound effects under the two switches of the
// settings screen. Carried by an object of the main screen; the others reach
// it through GetInstance() (null while no such object exists).
#include <memory>
#include <string_view>

#include "engine/scene/Behaviour.h"

namespace engine {
class AudioSource;
}

namespace td {

class AudioManager final : public engine::Behaviour {
public:
    AudioManager();  // becomes the instance
    ~AudioManager() override;

    static AudioManager* GetInstance() { return g_intance; }

    void start() override { Init(); }

    void Init();  // read the switches, then PlayBgMusic()
    void PlayBgMusic();
    void StopBgMusic();
    void PauseBgMusic();
    // Plays the effect named `idx` in the sound table once, over any effect
    // still sounding; nothing for an unknown name or with effects switched off.
    void PlayEffect(std::string_view idx);
    // PlayEffect on the instance; nothing while no audio object exists.
    static void Play(std::string_view idx) {
        if (g_intance) g_intance->PlayEffect(idx);
    }
    void SetMusicSwitch(int _switch);
    void SetEffectSwitch(int _switch);

    int Switch_bg() const { return switch_bg; }
    void Switch_bg(int v) { switch_bg = v; }
    int Switch_eff() const { return switch_eff; }
    void Switch_eff(int v) { switch_eff = v; }

    // Both null without an audio device service (silent).
    std::unique_ptr<engine::AudioSource> audio_bg;   // music; its clip is set by the object's builder
    std::unique_ptr<engine::AudioSource> audio_eff;  // effects
    int switch_bg = 1;
    int switch_eff = 1;

private:
    static inline AudioManager* g_intance = nullptr;
};

}  // namespace td

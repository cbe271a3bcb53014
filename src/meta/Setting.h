#pragma once
// The settings dialog: music and sound-effect switches, and the way to the
// language dialog (its button names the current language).
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/NodeHandle.h"

namespace td {

class AudioManager;

class Setting final : public engine::Behaviour {
public:
    static constexpr const char* kPrefab = "Prefabs/setting";

    void start() override { Init(); }
    void onDestroy() override;

    void Init();
    void InitUI();
    void OnClickMusicBtn();
    void OnClickEffectBtn();
    void OnClickLanguage();
    void OnClickClose();

    AudioManager* audioManager = nullptr;
    std::string m_asset_switch_off = "switch_off";
    std::string m_asset_switch_on = "switch_on";
    engine::NodeHandle m_img_music_switch;
    engine::NodeHandle m_img_effect_switch;
    engine::NodeHandle m_txt_language;  // the current language's own name

private:
    void ShowLanguage();
    engine::EventToken languageToken_ = 0;
};

}  // namespace td

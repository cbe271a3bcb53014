/*
 * Shows the two audio switches and the current language, and passes taps on to AudioManager,
 * Language and DialogManager. The dialog keeps no copy of the settings: a tap on a switch changes
 * the manager's value and then calls InitUI, which reads both switches back. Init also subscribes
 * to language changes, so the name on the button follows a choice made in the language dialog.
 */
#include "meta/Setting.h"

#include "GameManager/AudioManager.h"
#include "GameManager/Constant.h"
#include "Utils/Language.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "meta/SettingLanguage.h"
#include "ui/DialogManager.h"

namespace td {
namespace {

void showSwitch(const engine::NodeHandle& h, bool on, const std::string& onSprite, const std::string& offSprite) {
    if (engine::Node* n = h.get())
        if (auto* img = n->get<engine::Image>()) img->setSprite(on ? onSprite : offSprite);
}

}  // namespace

void Setting::onDestroy() {
    // The token stays 0 until Init subscribes, so 0 here means there is nothing to remove.
    if (languageToken_) Language::GetInstance().RemoveEvent(languageToken_);
    languageToken_ = 0;
}

void Setting::Init() {
    audioManager = AudioManager::GetInstance();
    // Run Init once per dialog: a second run would overwrite the token, and onDestroy could then
    // remove only the later subscription.
    languageToken_ = Language::GetInstance().AddEvent([this] { ShowLanguage(); });
    InitUI();
}

void Setting::InitUI() {
    if (audioManager) {
        showSwitch(m_img_music_switch, audioManager->Switch_bg() == Constant::SWITCH_OPEN, m_asset_switch_on, m_asset_switch_off);
        showSwitch(m_img_effect_switch, audioManager->Switch_eff() == Constant::SWITCH_OPEN, m_asset_switch_on, m_asset_switch_off);
    }
    ShowLanguage();
}

void Setting::ShowLanguage() {
    engine::Node* n = m_txt_language.get();
    auto* t = n ? n->get<engine::Text>() : nullptr;
    if (!t) return;
    // ToggleOf returns 0 to 6 whatever the code, so indexing the seven choices needs no range
    // check.
    const LanguageChoice& choice = SettingLanguage::Choices()[static_cast<std::size_t>(
        SettingLanguage::ToggleOf(Language::GetInstance().Id()))];
    t->setText(choice.name);
    t->setFont(engine::Text::kDefaultFont);  // the one font that has every language's name
    t->setLanguage(choice.tag);
}

void Setting::OnClickMusicBtn() {
    if (!audioManager) return;
    if (audioManager->Switch_bg() == Constant::SWITCH_OPEN) {
        audioManager->SetMusicSwitch(Constant::SWITCH_CLOSE);
        audioManager->StopBgMusic();
    } else {
        audioManager->SetMusicSwitch(Constant::SWITCH_OPEN);
        audioManager->PlayBgMusic();
    }
    InitUI();
}

void Setting::OnClickEffectBtn() {
    if (!audioManager) return;
    audioManager->SetEffectSwitch(audioManager->Switch_eff() == Constant::SWITCH_OPEN ? Constant::SWITCH_CLOSE
                                                                                        : Constant::SWITCH_OPEN);
    InitUI();
}

void Setting::OnClickLanguage() {
    DialogManager* dm = DialogManager::GetInstance();
    if (engine::Node* dialog = dm ? dm->Create(SettingLanguage::kPrefab) : nullptr) dm->show(*dialog, false);
}

void Setting::OnClickClose() {
    if (DialogManager* dm = DialogManager::GetInstance()) dm->Close(node());
    AudioManager::Play("sound_eff_button");
}

}  // namespace td

/*
 * Ties languages to toggles by one shared index: entry i of Choices() belongs to m_toggles[i]. On
 * start the dialog marks the current language's toggle without notifying. A later tap arrives in
 * OnClickToggle, which looks for the toggle that is on and sets its language. The settings dialog
 * reads the same table to name the current language.
 */
#include "meta/SettingLanguage.h"

#include "Utils/Language.h"
#include "engine/scene/Node.h"
#include "engine/scene/Toggle.h"
#include "ui/DialogManager.h"

namespace td {
namespace {

engine::Toggle* toggleOf(const engine::NodeHandle& h) {
    engine::Node* n = h.get();
    return n ? n->get<engine::Toggle>() : nullptr;
}

}  // namespace

const std::array<LanguageChoice, 7>& SettingLanguage::Choices() {
    static const std::array<LanguageChoice, 7> choices{{
        {Language::EN, "English", "en"},
        {Language::ZH, "简体中文", "zh-Hans"},
        {Language::ZH_TW, "繁體中文", "zh-Hant"},
        {Language::ID, "Bahasa Indonesia", "id"},
        {Language::PT, "Português (Brasil)", "pt-BR"},
        {Language::JP, "日本語", "ja"},
        {Language::RU, "Русский", "ru"},
    }};
    return choices;
}

int SettingLanguage::ToggleOf(int code) {
    // The table has no entry for this code; 1 is the index of the ZH entry and must change with it
    // if the table is reordered.
    if (code == Language::ZH_CN) return 1;  // simplified Chinese under its second code
    const auto& choices = Choices();
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (choices[i].code == code) return static_cast<int>(i);
    // The fallback relies on English staying the first entry.
    return 0;
}

void SettingLanguage::start() { SelectLanguage(); }

void SettingLanguage::SelectLanguage() {
    // Both steps change toggles without notifying, so marking the current language does not come
    // back through OnClickToggle and set it again.
    Hide();
    const auto k = static_cast<std::size_t>(ToggleOf(Language::GetInstance().Id()));
    if (k < m_toggles.size())
        if (engine::Toggle* t = toggleOf(m_toggles[k])) t->setIsOnWithoutNotify(true);
}

void SettingLanguage::OnClickToggle(bool isOn) {
    // The group turns the old toggle off as well; only the one turned on switches.
    if (!isOn) return;
    const auto& choices = Choices();
    for (std::size_t i = 0; i < m_toggles.size() && i < choices.size(); ++i) {
        engine::Toggle* t = toggleOf(m_toggles[i]);
        if (t && t->isOn()) Language::GetInstance().Set(choices[i].code);
    }
}

void SettingLanguage::OnClickClose() {
    if (DialogManager* dm = DialogManager::GetInstance()) dm->Close(node());
}

void SettingLanguage::Hide() {
    for (const engine::NodeHandle& h : m_toggles)
        if (engine::Toggle* t = toggleOf(h)) t->setIsOnWithoutNotify(false);
}

}  // namespace td

#pragma once
// The language dialog: seven toggles in one group, one per language the game
// offers; choosing one switches the whole game to it at once.
#include <array>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/NodeHandle.h"

namespace td {

// A language the game offers, by toggle: its code, its own name and the
// script tag its name is drawn in (a language is listed under its own name,
// the same in every language).
struct LanguageChoice {
    int code;
    const char* name;
    const char* tag;
};

class SettingLanguage final : public engine::Behaviour {
public:
    static constexpr const char* kPrefab = "Prefabs/setting_language";
    static const std::array<LanguageChoice, 7>& Choices();
    // The toggle that shows language `code`: English for a code it does not offer.
    static int ToggleOf(int code);

    void start() override;

    void SelectLanguage();
    void OnClickToggle(bool isOn);
    void OnClickClose();
    void Hide();  // every toggle off, without switching language

    std::vector<engine::NodeHandle> m_toggles;  // in the order of Choices()
};

}  // namespace td

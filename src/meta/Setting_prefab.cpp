// Screen resources of the settings dialog ("Prefabs/setting": music and
// sound switches, the language button) and of the language dialog
// ("Prefabs/setting_language": one toggle per language, in one group).
#include <string>

#include "engine/scene/Button.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "engine/scene/Toggle.h"
#include "engine/scene/ToggleGroup.h"
#include "meta/PageLook.h"
#include "meta/Screens.h"
#include "meta/Setting.h"
#include "meta/SettingLanguage.h"
#include "ui/Look.h"
#include "ui/Theme.h"

namespace td {

namespace {

using engine::Node;
using engine::Vec2;

// A settings row: icon and label on the left; the caller adds its control on the right.
void rowLabel(Node& root, const std::string& name, const char* icon, const char* key, float y) {
    // With positions as centres, the icon spans x -242 to -186 and the label -177 to 73, which
    // leaves the right side free for a control: a switch, 128 wide at 176, begins at 112.
    Look::NoTouch(Look::Box(root, "img_" + name, {-214, y}, {56, 56}, SkinRole::secondary, 0, icon));
    engine::Text& label = Look::KeyLabel(root, "lb_" + name, {-52, y}, {250, 56}, key,
                                         Style::get().type.body, SkinRole::text, true);
    label.setAlignment(engine::TextAlign::MiddleLeft);
    label.setWrap(false);
}

// The "switch_on" picture only stands in until Setting::InitUI sets the sprite that matches the
// stored switch. The click goes through the root's handle, so the Setting component has to be on
// the root, where BuildSetting adds it.
Node& switchImage(Node& root, const char* name, float y, void (Setting::*onClick)()) {
    Node& img = Look::Box(root, name, {176, y}, {128, 72}, engine::Color::white(), 0, "switch_on");
    img.add<engine::Button>().onClick.add(Look::Call(root.handle(), onClick));
    return img;
}

}  // namespace

Node& BuildSetting(Node& parent) {
    const Style& style = Style::get();
    const Vec2 size{580, 500};
    Node& root = Look::Dialog(parent, "setting", size, "TXT_NO_74005");
    // Added before the rows, so that the handle of each control can be stored in it as the control
    // is built.
    auto& setting = root.add<Setting>();
    rowLabel(root, "music", "icon_music", "TXT_NO_74006", 100);
    // The control takes the same y as its rowLabel call; the three rows sit at 100, -10 and -120,
    // a step of 110.
    setting.m_img_music_switch = switchImage(root, "m_img_music_switch", 100, &Setting::OnClickMusicBtn).handle();
    rowLabel(root, "sound", "icon_sound", "TXT_NO_74007", -10);
    setting.m_img_effect_switch = switchImage(root, "m_img_effect_switch", -10, &Setting::OnClickEffectBtn).handle();
    rowLabel(root, "language", "icon_language", "TXT_NO_74008", -120);
    Node& language = Look::Button(root, "btn_language", {158, -120}, {228, 72}, SkinRole::secondary, "", "",
                                  Look::Call(root.handle(), &Setting::OnClickLanguage));
    // "English" is a first text only: ShowLanguage replaces it, with font and script tag, through
    // the handle stored below.
    engine::Text& name = Look::Label(language, "m_txt_language", {0, 0}, {212, 60}, "English", style.type.caption + 2,
                                     SkinRole::textOnAccent, true);
    name.setWrap(false);
    setting.m_txt_language = name.node().handle();
    PageLook::CloseButton(root, size, Look::Call(root.handle(), &Setting::OnClickClose));
    return root;
}

// Builds one row for each entry of Choices() and stores the row handles in the same order, which
// is what lets SettingLanguage use one index for both lists.
Node& BuildSettingLanguage(Node& parent) {
    const Style& style = Style::get();
    const Vec2 size{580, 820};
    Node& root = Look::Dialog(parent, "setting_language", size, "TXT_NO_74008");
    auto& dialog = root.add<SettingLanguage>();
    Node& list = root.addChild("toggles");
    auto& group = list.add<engine::ToggleGroup>();
    engine::NodeHandle h = root.handle();
    const auto& choices = SettingLanguage::Choices();
    for (std::size_t i = 0; i < choices.size(); ++i) {
        // The first row is at 236 and the seventh at 236 - 6 * 96 = -340. Rows are 84 high, so 12
        // stays free between them, and the last one ends at -382, inside the dialog's lower edge
        // at -410. An eighth language would need a taller dialog or a smaller step.
        const float y = 236 - static_cast<float>(i) * 96;
        Node& row = Look::Box(list, "toggle_" + std::to_string(i), {0, y}, {480, 84}, SkinRole::cell, 20);
        engine::Text& name = Look::Label(row, "txt", {-40, 0}, {360, 60}, choices[i].name, style.type.body, SkinRole::text, true);
        name.setAlignment(engine::TextAlign::MiddleLeft);
        name.setWrap(false);
        name.setFont(engine::Text::kDefaultFont);  // every language's own name, in the font that has them all
        name.setLanguage(choices[i].tag);
        // The ring has the same place and size as the check built after it, so it is what remains
        // to be seen while the toggle is off.
        Look::NoTouch(Look::Box(row, "img_ring", {196, 0}, {50, 50}, SkinRole::switchOff, 25));
        Node& check = Look::Box(row, "img_check", {196, 0}, {50, 50}, SkinRole::success, 25);
        Look::NoTouch(check);
        Look::NoTouch(Look::Box(check, "icon", {0, 0}, {34, 34}, SkinRole::textOnAccent, 0, "icon_check"));
        auto& toggle = row.add<engine::Toggle>();
        toggle.setCheckmark(check.handle());
        toggle.setGroup(&group);
        // Captures the root's handle by value and looks the component up at each change, so a
        // change that comes after the dialog is gone does nothing.
        toggle.onValueChanged.add([h](bool isOn) {
            if (Node* n = h.get())
                if (auto* d = n->get<SettingLanguage>()) d->OnClickToggle(isOn);
        });
        // SettingLanguage looks for the Toggle on the node stored here, so the toggle must sit on
        // the row itself and not on a child.
        dialog.m_toggles.push_back(row.handle());
    }
    PageLook::CloseButton(root, size, Look::Call(h, &SettingLanguage::OnClickClose));
    return root;
}

}  // namespace td

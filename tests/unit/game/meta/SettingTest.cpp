// The settings and language dialogs: the switches, which toggle shows the
// stored language, what a toggle stores, closing only the top dialog, and
// every open screen re-texted at once.
#include "GameManager/AudioManager.h"
#include "Utils/Language.h"
#include "engine/scene/Text.h"
#include "engine/scene/Toggle.h"
#include "unit/game/meta/MetaFixture.h"

namespace td::test {
namespace {

// The tests put the settings or language dialog on the dialog stack, tap its controls, and compare
// what is stored with what is shown. The language dialog picks its toggle from the id held by
// Language, so a test sets that id before calling openLanguages(). A tapped toggle is then
// expected in LocalData_LanguageId. Reads of the store use -1 as the default, which tells "never
// written" from a real value.
class SettingTest : public MetaFixture {
protected:
    // Works only while the language dialog is open, as the toggle is looked up by its name,
    // toggle_0 to toggle_6.
    bool toggleOn(int i) { return find(("toggle_" + std::to_string(i)).c_str())->get<engine::Toggle>()->isOn(); }
    void openLanguages() {
        engine::Node* d = dialogs().Create("Prefabs/setting_language");
        dialogs().show(*d, false);
        frames(30);
    }
};

TEST_F(SettingTest, SwitchesTurnMusicAndSoundOffAndOnAndShowIt) {
    engine::Node* d = dialogs().Create("Prefabs/setting");
    dialogs().show(*d, false);
    frames(30);
    struct Case {
        const char* button;
        const char* key;
        int stored;
        const char* sprite;
    };
    // The order matters: all cases run on one open dialog, and each tap flips what the one before
    // left. Both switches start on, so the first tap stores 0 and the second 1.
    const Case cases[] = {
        {"m_img_music_switch", "LocalData_Music", 0, "switch_off"},
        {"m_img_music_switch", "LocalData_Music", 1, "switch_on"},
        {"m_img_effect_switch", "LocalData_Effect", 0, "switch_off"},
        {"m_img_effect_switch", "LocalData_Effect", 1, "switch_on"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " -> " + std::to_string(c.stored));
        tap(c.button);
        EXPECT_EQ(store.getInt(c.key, -1), c.stored);
        EXPECT_EQ(spriteAt(*find(c.button), ""), c.sprite);
    }
    // The second music tap left it on, and the audio manager has to agree with the stored value.
    EXPECT_EQ(AudioManager::GetInstance()->Switch_bg(), 1);
}

TEST_F(SettingTest, StoredLanguageSelectsItsToggle) {
    struct Case {
        int stored, toggle;
    };
    // Nine ids share seven toggles: 6 and 40 both select toggle 1, and 10 and 12 both select
    // toggle 0.
    for (const Case& c : {Case{10, 0}, Case{6, 1}, Case{40, 1}, Case{41, 2}, Case{20, 3}, Case{28, 4}, Case{22, 5},
                          Case{30, 6}, Case{12, 0}}) {
        SCOPED_TRACE(c.stored);
        Language::GetInstance().Id(c.stored);
        openLanguages();
        // Checks all seven toggles, so a second one left on fails as well as the right one left
        // off.
        for (int i = 0; i < 7; ++i) EXPECT_EQ(toggleOn(i), i == c.toggle) << "toggle " << i;
        // Selecting the toggle to match the current language must not count as a choice by the
        // player. Otherwise, just looking at the dialog under id 40 would store 6.
        EXPECT_EQ(store.getInt("LocalData_LanguageId", -1), -1) << "opening the dialog stores nothing";
        dialogs().Close(nullptr);
        frames(1);
    }
}

TEST_F(SettingTest, ChoosingSimplifiedChineseUnderItsSecondCodeStoresItsFirst) {
    Language::GetInstance().Id(40);
    openLanguages();
    // Toggle 1 already shows id 40, so the choice moves away to toggle 6 and then comes back. The
    // store ends with 6, not 40.
    tap("toggle_6");
    tap("toggle_1");
    EXPECT_EQ(store.getInt("LocalData_LanguageId", -1), 6);
    EXPECT_TRUE(toggleOn(1));
    EXPECT_FALSE(toggleOn(6));
}

TEST_F(SettingTest, ChosenLanguageRetextsEveryOpenScreenAndClosingReturnsToSettings) {
    open("Prefabs/task");
    engine::Node* settings = dialogs().Create("Prefabs/setting");
    dialogs().show(*settings, false);
    frames(30);
    tap("btn_language");
    frames(30);
    ASSERT_EQ(topDialog(), "setting_language");
    tap("toggle_6");  // Russian
    EXPECT_EQ(store.getInt("LocalData_LanguageId", -1), 30);
    // This title belongs to the page beneath both dialogs, so the change has to reach screens that
    // are covered. The font must change along with the text.
    const engine::Text* title = find("task")->find("header/txt_title")->get<engine::Text>();
    EXPECT_EQ(title->text(), Language::GetInstance().GetText("TXT_NO_74000"));
    EXPECT_EQ(title->font(), "font/font_ru");
    EXPECT_EQ(textOf("lb_music"), Language::GetInstance().GetText("TXT_NO_74006"));
    EXPECT_EQ(textOf("m_txt_language"), "Русский");

    // The button is searched for under the top dialog because both open dialogs have a btn_close.
    // The first tap uncovers the settings, the second empties the stack.
    tapNode(*dialogs().Top()->find("btn_close"));
    EXPECT_EQ(topDialog(), "setting");
    tapNode(*dialogs().Top()->find("btn_close"));
    EXPECT_FALSE(dialogs().IsShow());
}

}  // namespace
}  // namespace td::test

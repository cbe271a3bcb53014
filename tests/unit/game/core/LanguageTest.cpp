/*
 * Checks how the current language is chosen, stored and announced. Language picks its id when the
 * instance is first made: a stored choice wins, otherwise the device language decides. Set stores
 * the new id and then calls the listeners, which already read the new texts. Because the choice is
 * made only once, a test prepares store and platform first and uses ResetForTests to imitate a
 * restart.
 */
#include <optional>
#include <string>
#include <vector>

#include "Utils/Language.h"
#include "unit/game/core/CoreFixture.h"
#include "unit/game/core/FakePlatform.h"

namespace td::test {
namespace {

class LanguageTest : public CoreFixture {
protected:
    LanguageTest() {
        engine::services().platform = &platform;
        Language::ResetForTests();
        Configs::Fill(Configs::TLanguages,
                      {TLanguage{"TXT_NO_20001", "领取", "領取", "Claim", "Ambil", "प्राप्त करें", "Resgatar", "受け取る", "Забрать"},
                       TLanguage{"TXT_NO_20002", "前往", "前往", "Go", "", "चलें", "Ir", "挑戦する", "Вперёд"}});
    }
    ~LanguageTest() override { Language::ResetForTests(); }
    FakePlatform platform;
};

TEST_F(LanguageTest, StartLanguageFromTheStoredChoiceOrTheDevice) {
    struct Case {
        std::optional<int> stored;
        int device;
        int id;
        const char* text;
        const char* font;
    };
    // Without a stored choice, device id 6 becomes 40 and 12 becomes 10, while 30, 40 and 41 stay
    // as they are. A stored 22 wins over device 10.
    const Case cases[] = {
        {std::nullopt, 6, 40, "领取", "font/font_common"},
        {std::nullopt, 40, 40, "领取", "font/font_common"},
        {std::nullopt, 30, 30, "Забрать", "font/font_ru"},
        {std::nullopt, 12, 10, "Claim", "font/font_common"},  // French reads English
        {std::nullopt, 41, 41, "領取", "font/font_common"},
        {22, 10, 22, "受け取る", "font/font_common"},
        // The three languages offered only in the settings survive a restart.
        {20, 10, 20, "Ambil", "font/font_common"},
        {28, 30, 28, "Resgatar", "font/font_common"},
        {41, 10, 41, "領取", "font/font_common"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored.value_or(-1) << ", device " << c.device);
        // A choice stored by an earlier row would otherwise override this row's device language.
        store.eraseAll();
        if (c.stored) store.setInt("LocalData_LanguageId", *c.stored);
        platform.setLanguage(c.device);
        Language::ResetForTests();
        Language& lang = Language::GetInstance();
        EXPECT_EQ(lang.Id(), c.id);
        EXPECT_EQ(lang.GetText("TXT_NO_20001"), c.text);
        EXPECT_EQ(lang.GetFont(), c.font);
        EXPECT_EQ(store.hasKey("LocalData_LanguageId"), c.stored.has_value());  // start never writes it
    }
}

TEST_F(LanguageTest, ChoosingALanguageRefreshesEveryTextAndSurvivesARestart) {
    Language& lang = Language::GetInstance();
    std::vector<std::string> seen;
    lang.AddEvent([&] { seen.push_back("first " + lang.GetText("TXT_NO_20002")); });
    // The token is kept so that this listener can be removed on its own later.
    auto second = lang.AddEvent([&] { seen.push_back("second " + lang.GetText("TXT_NO_20002")); });
    lang.Set(Language::JP);
    EXPECT_EQ(seen, (std::vector<std::string>{"first 挑戦する", "second 挑戦する"}));
    lang.RemoveEvent(second);
    lang.Set(Language::RU);
    // Listeners run in the order they were added, so if the second were still registered, its
    // entry would be the last one.
    EXPECT_EQ(seen.back(), "first Вперёд");
    EXPECT_EQ(lang.GetFont(), "font/font_ru");

    // Dropping the instance forces the next one to take its id from the store.
    Language::ResetForTests();
    EXPECT_EQ(Language::GetInstance().Id(), Language::RU);
    EXPECT_EQ(store.getInt("LocalData_LanguageId"), Language::RU);
}

TEST_F(LanguageTest, MissingKeyAndEmptyCell) {
    store.setInt("LocalData_LanguageId", Language::ID);
    EXPECT_EQ(Language::GetInstance().GetText("TXT_NO_99999"), "ERROR NO TXT_NO_99999");
    // The key exists but its Indonesian cell is empty: the result is the empty text, neither the
    // error text nor the English "Go".
    EXPECT_EQ(Language::GetInstance().GetText("TXT_NO_20002"), "");
}

}  // namespace
}  // namespace td::test

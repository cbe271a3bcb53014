/*
 * Checks that a text object shows the table entry for its key and follows the current language.
 * Starting a LanguageComponent fills the Text on the same node and registers it with Language, so
 * a later Language::Set renders it again with new words, font and language tag. The fixture
 * supplies a fake platform and a table of two entries, and the texts start in English.
 */
#include <memory>

#include "Utils/Language.h"
#include "Utils/LanguageComponent.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "unit/game/core/CoreFixture.h"
#include "unit/game/core/FakePlatform.h"

namespace td::test {
namespace {

class LanguageComponentTest : public CoreFixture {
protected:
    LanguageComponentTest() {
        engine::services().platform = &platform;
        Language::ResetForTests();
        Configs::Fill(Configs::TLanguages,
                      {TLanguage{"TXT_NO_10001", "一", "一", "One", "Satu", "एक", "Um", "いち", "Один"},
                       TLanguage{"TXT_NO_20001", "领取", "領取", "Claim", "Ambil", "प्राप्त करें", "Resgatar", "受け取る", "Забрать"}});
    }
    ~LanguageComponentTest() override {
        // The text nodes go first, while the Language they registered with still exists.
        root.reset();
        Language::ResetForTests();
    }
    // A started text object carrying a component with the given key.
    LanguageComponent& label(const char* name, const char* key) {
        engine::Node& n = root->addChild(name);
        // The Text is added before the component, and key and spacing are set before start(),
        // because start() already renders the text with them.
        n.add<engine::Text>("");
        auto& c = n.add<LanguageComponent>();
        c.m_id = key;
        c.m_linespace_ru = 1.4f;
        c.start();
        return c;
    }

    FakePlatform platform;
    std::unique_ptr<engine::Node> root = std::make_unique<engine::Node>("root");
};

TEST_F(LanguageComponentTest, RendersTheKeyWithItsSuffixAndFollowsLanguageChanges) {
    LanguageComponent& claim = label("claim", "TXT_NO_20001");
    LanguageComponent& other = label("other", "TXT_NO_10001");
    other.m_suffix = " x2";
    // The suffix was changed after start() had rendered the text, so it shows only after another
    // Set().
    other.Set();
    EXPECT_EQ(claim.m_text->text(), "Claim");
    EXPECT_EQ(other.m_text->text(), "One x2");

    Language::GetInstance().Set(Language::RU);
    EXPECT_EQ(claim.m_text->text(), "Забрать");
    EXPECT_EQ(other.m_text->text(), "Один x2");
    EXPECT_EQ(claim.m_text->font(), "font/font_ru");
    EXPECT_FLOAT_EQ(claim.m_text->lineSpacing(), 1.4f);

    // A key missing from the table is shown inside an error text, which makes the gap visible on
    // screen.
    claim.SetText("TXT_NO_99999");
    EXPECT_EQ(claim.m_text->text(), "ERROR NO TXT_NO_99999");
}

TEST_F(LanguageComponentTest, DefaultKeyAndNoSpacingChangeOutsideRussian) {
    LanguageComponent& c = label("plain", "TXT_NO_10001");
    // The label carries 1.4 as its Russian spacing; in English the text must keep its own 1.2.
    c.m_text->setLineSpacing(1.2f);
    c.Set();
    EXPECT_EQ(c.m_text->text(), "One");
    EXPECT_FLOAT_EQ(c.m_text->lineSpacing(), 1.2f);
    EXPECT_EQ(LanguageComponent().m_id, "TXT_NO_10001");
}

// Simplified and traditional Chinese and Japanese share one font file; the
// text's language tag picks the face, so each language change must retag it.
TEST_F(LanguageComponentTest, TextIsTaggedWithTheLanguageForItsFace) {
    LanguageComponent& c = label("claim", "TXT_NO_20001");
    const struct {
        int id;
        const char* tag;
    } cases[] = {{Language::ZH_CN, "zh-Hans"}, {Language::ZH, "zh-Hans"}, {Language::ZH_TW, "zh-Hant"},
                 {Language::JP, "ja"},         {Language::RU, "ru"},      {Language::EN, "en"},
                 {Language::ID, "id"},         {Language::PT, "pt-BR"},   {12, "en"}};
    // One label goes through the whole list, so a tag left over from the row before shows up. Id
    // 12 has no texts of its own and is tagged as English.
    for (const auto& k : cases) {
        Language::GetInstance().Set(k.id);
        EXPECT_EQ(c.m_text->language(), k.tag) << k.id;
    }
}

TEST_F(LanguageComponentTest, DestroyedTextNoLongerListens) {
    LanguageComponent& c = label("gone", "TXT_NO_20001");
    // Called directly, so the component and its text stay in the tree and can still be read after
    // the language change.
    c.onDestroy();
    Language::GetInstance().Set(Language::JP);  // would touch the component if still registered
    EXPECT_EQ(c.m_text->text(), "Claim");
}

}  // namespace
}  // namespace td::test

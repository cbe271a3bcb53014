#include "engine/res/Fonts.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/res/Resources.h"

namespace engine {
namespace {

struct FaceCase {
    const char* language;
    const char* family;
};

class CollectionFaceTest : public ::testing::TestWithParam<FaceCase> {};

// Chinese and Japanese share characters but not their shapes (辶, the
// place of "，"): each language is drawn in the face made for it.
TEST_P(CollectionFaceTest, LanguageChoosesItsFaceOfTheCollection) {
    Resources::setRoot(TD_ASSET_DIR);
    Fonts fonts;
    for (bool bold : {false, true}) {
        TTF_Font* f = fonts.get("font/font_common", 30, bold, GetParam().language);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(std::string(TTF_FontFaceFamilyName(f)), GetParam().family) << (bold ? "bold" : "regular");
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, CollectionFaceTest,
                         ::testing::Values(FaceCase{"zh-Hans", "Noto Sans CJK SC"}, FaceCase{"zh-Hant", "Noto Sans CJK TC"},
                                           FaceCase{"ja", "Noto Sans CJK JP"}, FaceCase{"ko-KR", "Noto Sans CJK KR"},
                                           FaceCase{"en", "Noto Sans CJK JP"}, FaceCase{"", "Noto Sans CJK JP"},
                                           FaceCase{"zhx", "Noto Sans CJK JP"}),
                         [](const auto& info) {
                             std::string n = *info.param.language ? info.param.language : "none";
                             for (char& c : n)
                                 if (c == '-') c = '_';
                             return n;
                         });

TEST(FontsTest, SingleFaceFilesIgnoreTheLanguage) {
    Resources::setRoot(TD_ASSET_DIR);
    Fonts fonts;
    TTF_Font* ru = fonts.get("font/font_ru", 30, false, "zh-Hant");
    ASSERT_NE(ru, nullptr);
    EXPECT_EQ(std::string(TTF_FontFaceFamilyName(ru)), "DejaVu Sans");
}

}  // namespace
}  // namespace engine

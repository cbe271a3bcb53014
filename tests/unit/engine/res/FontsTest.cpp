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

// An open CJK face holds megabytes and fitted texts ask for many sizes: a
// new face object per size ran memory up by hundreds of megabytes.
TEST(FontsTest, EverySizeSharesOneFaceSetToTheSizeAsked) {
    Resources::setRoot(TD_ASSET_DIR);
    Fonts fonts;
    TTF_Font* at30 = fonts.get("font/font_common", 30, false, "ja");
    const int height30 = TTF_FontHeight(at30);
    TTF_Font* at60 = fonts.get("font/font_common", 60, false, "ja");
    EXPECT_EQ(at60, at30);
    EXPECT_NEAR(TTF_FontHeight(at60), 2 * height30, 2);
    EXPECT_EQ(TTF_FontHeight(fonts.get("font/font_common", 30, false, "ja")), height30);
    EXPECT_NE(fonts.get("font/font_common", 30, true, "ja"), at30);      // bold is its own face
    EXPECT_NE(fonts.get("font/font_common", 30, false, "zh-Hans"), at30);  // so is each language's
}

}  // namespace
}  // namespace engine

#include "engine/res/Fonts.h"

#include <gtest/gtest.h>

#include <memory>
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
    TTF_Font* hi = fonts.get("font/font_hi", 30, false, "zh-Hant");
    ASSERT_NE(hi, nullptr);
    EXPECT_EQ(std::string(TTF_FontFaceFamilyName(hi)), "Lohit Devanagari");
}

// An open CJK face holds megabytes and fitted texts come in many sizes: with
// every size kept open, memory grew by hundreds of megabytes.
TEST(FontsTest, FacesUsedLongestAgoCloseAtTheEndOfAFrame) {
    Resources::setRoot(TD_ASSET_DIR);
    Fonts fonts;
    const int many = 3 * static_cast<int>(Fonts::kKeep);
    TTF_Font* last = nullptr;
    for (int size = 10; size < 10 + many; ++size) last = fonts.get("font/font_common", size, false, "ja");
    EXPECT_EQ(fonts.openFaces(), static_cast<std::size_t>(many));  // a frame's faces stay open until it ends
    fonts.endFrame();
    EXPECT_EQ(fonts.openFaces(), Fonts::kKeep);
    EXPECT_EQ(fonts.get("font/font_common", 9 + many, false, "ja"), last);  // the most recent stay open
    TTF_Font* reopened = fonts.get("font/font_common", 10, false, "ja");
    ASSERT_NE(reopened, nullptr);
    EXPECT_LT(TTF_FontHeight(reopened), TTF_FontHeight(last));
}

// A second cache did not open the library but closed it: the first cache's
// faces were then closed after the library and the process crashed.
TEST(FontsTest, EachCacheKeepsTheLibraryOpenWhileItLives) {
    Resources::setRoot(TD_ASSET_DIR);
    auto first = std::make_unique<Fonts>();
    auto second = std::make_unique<Fonts>();
    ASSERT_NE(first->get("font/font_common", 20, false), nullptr);
    ASSERT_NE(second->get("font/font_common", 20, false), nullptr);
    second.reset();
    EXPECT_NE(first->get("font/font_common", 24, false), nullptr);
    first.reset();
}

}  // namespace
}  // namespace engine

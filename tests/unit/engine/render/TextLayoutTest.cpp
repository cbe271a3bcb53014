#include "engine/render/TextLayout.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using ::testing::ElementsAre;

// Every character is 10 units wide.
float tenEach(const std::u32string& s) { return static_cast<float>(s.size()) * 10; }

std::vector<std::string> layout(const std::string& text, float width, bool wrap = true) {
    std::vector<std::string> out;
    for (const auto& l : TextLayout::lines(TextLayout::decode(text), wrap, width, tenEach)) out.push_back(TextLayout::encode(l));
    return out;
}

TEST(TextLayoutTest, WrapsAtSpacesAndDropsTheSpaceAtTheBreak) {
    EXPECT_THAT(layout("new game now", 80), ElementsAre("new game", "now"));
    EXPECT_THAT(layout("new game now", 200), ElementsAre("new game now"));
    EXPECT_THAT(layout("new game now", 80, false), ElementsAre("new game now"));
}

TEST(TextLayoutTest, ChineseAndJapaneseBreakBetweenAnyCharacters) {
    EXPECT_THAT(layout("开始新的游戏", 40), ElementsAre("开始新的", "游戏"));
    EXPECT_THAT(layout("ゲームを始める", 30), ElementsAre("ゲーム", "を始め", "る"));
}

TEST(TextLayoutTest, LineFeedsAlwaysBreakAndOverlongWordsAreCut) {
    EXPECT_THAT(layout("a\nb\r\n\nc", 500), ElementsAre("a", "b", "", "c"));
    EXPECT_THAT(layout("abcdefghij xy", 40), ElementsAre("abcd", "efgh", "ij", "xy"));
}

struct KinsokuCase {
    const char* name;
    const char* text;
    float width;
    std::vector<std::string> lines;
};

class LineStartAndEndRuleTest : public ::testing::TestWithParam<KinsokuCase> {};

// Closing punctuation stays on the line it ends, opening brackets move with
// what they open; the line is then shorter (or, for a lone unit, wider) than the limit.
TEST_P(LineStartAndEndRuleTest, PunctuationKeepsToItsCharacter) {
    EXPECT_EQ(layout(GetParam().text, GetParam().width), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, LineStartAndEndRuleTest,
    ::testing::Values(KinsokuCase{"comma_joins_the_line_before", "点击格子，炸掉", 40, {"点击格", "子，炸掉"}},
                      KinsokuCase{"full_stop_and_closing_quote", "好的。」再见", 40, {"好的。」", "再见"}},
                      KinsokuCase{"question_and_exclamation", "真的吗？！是", 30, {"真的", "吗？！", "是"}},
                      KinsokuCase{"opening_bracket_moves_down", "数字「合成」了", 30, {"数字", "「合", "成」了"}},
                      KinsokuCase{"japanese_small_kana_and_long_vowel", "ショット", 20, {"ショ", "ット"}},
                      KinsokuCase{"full_width_parenthesis", "得分（最高）", 40, {"得分（最", "高）"}},
                      KinsokuCase{"latin_mark_after_kana", "よう!", 20, {"よ", "う!"}},
                      KinsokuCase{"russian_dash_stays_behind", "Ход — твой", 50, {"Ход —", "твой"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Metrics where a character is half its size wide and lines are 1.5 sizes apart.
TextLayout::Metrics halfEm() {
    return {[](const std::u32string& s, int size) { return static_cast<float>(s.size()) * static_cast<float>(size) / 2; },
            [](int size) { return static_cast<float>(size) * 1.5f; }};
}

struct FitCase {
    const char* name;
    const char* text;
    float width, height;
    int size, minSize;
    bool wrap;
    int wantSize;
    std::vector<std::string> wantLines;
    bool fits;
};

class TextFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(TextFitTest, LargestSizeThatFitsTheBox) {
    const FitCase& c = GetParam();
    TextLayout::Fitted f = TextLayout::fit(TextLayout::decode(c.text), c.width, c.height, c.size, c.minSize, c.wrap, halfEm());
    std::vector<std::string> got;
    for (const auto& l : f.lines) got.push_back(TextLayout::encode(l));
    EXPECT_EQ(f.size, c.wantSize);
    EXPECT_EQ(got, c.wantLines);
    EXPECT_EQ(f.fits, c.fits);
}

INSTANTIATE_TEST_SUITE_P(
    Fits, TextFitTest,
    ::testing::Values(
        // 10 characters: 200 wide at 40, so 160 takes size 32.
        FitCase{"fits_as_it_is", "Share this", 400, 50, 40, 20, false, 40, {"Share this"}, true},
        FitCase{"shrinks_on_one_line", "Share this", 160, 50, 40, 20, false, 32, {"Share this"}, true},
        // At 20 it is still 100 wide in 80; the box holds two lines of 24 (24 + 36 = 60).
        FitCase{"wraps_when_the_minimum_is_too_wide", "Share this", 80, 60, 40, 20, false, 24, {"Share", "this"}, true},
        FitCase{"one_line_box_never_wraps", "Share this", 80, 30, 40, 20, false, 20, {"Share", "this"}, false},
        // A single word is never split to fit: it stays whole while a smaller size can take it.
        FitCase{"long_word_shrinks_instead_of_breaking", "Поделиться", 120, 90, 34, 20, false, 24, {"Поделиться"}, true},
        FitCase{"long_word_past_the_minimum_is_cut", "Поделиться", 80, 90, 34, 20, false, 20, {"Поделить", "ся"}, false},
        // Wrapping texts keep their lines and shrink until the lines fit the height.
        FitCase{"wrapped_text_shrinks_to_the_height", "one two three", 100, 50, 30, 10, true, 20, {"one two", "three"}, true},
        FitCase{"wrapped_text_that_fits", "one two three", 200, 200, 20, 10, true, 20, {"one two three"}, true},
        FitCase{"no_box_leaves_the_size", "anything", 0, 0, 30, 10, false, 30, {"anything"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextLayoutTest, Utf8RoundTripAndBrokenBytes) {
    std::string mixed = "Aя开😀";
    std::u32string cps = TextLayout::decode(mixed);
    EXPECT_EQ(cps, (std::u32string{U'A', U'я', U'开', U'😀'}));
    EXPECT_EQ(TextLayout::encode(cps), mixed);
    EXPECT_EQ(TextLayout::decode("a\xff" "b\xe5"), (std::u32string{U'a', 0xFFFD, U'b', 0xFFFD}));
}

}  // namespace
}  // namespace engine

#include "engine/render/TextLayout.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using ::testing::ElementsAre;

// Every character is 10 units wide.
float tenEach(const std::u32string& s) { return static_cast<float>(s.size()) * 10; }

std::vector<std::string> layout(const std::string& text, float width, bool wrap = true, bool* cut = nullptr) {
    std::vector<std::string> out;
    for (const auto& l : TextLayout::lines(TextLayout::decode(text), wrap, width, tenEach, cut)) out.push_back(TextLayout::encode(l));
    return out;
}

TEST(TextLayoutTest, WrapsAtSpacesAndDropsTheSpaceAtTheBreak) {
    EXPECT_THAT(layout("new game now", 80), ElementsAre("new game", "now"));
    EXPECT_THAT(layout("new game now", 200), ElementsAre("new game now"));
    EXPECT_THAT(layout("new game now", 80, false), ElementsAre("new game now"));
}

// An unmarked run of Chinese or Japanese is one phrase: wider than the line, it
// is broken between any characters, and the layout says it was cut.
TEST(TextLayoutTest, UnmarkedChineseAndJapaneseBreakBetweenAnyCharactersWhenTooWide) {
    bool cut = false;
    EXPECT_THAT(layout("开始新的游戏", 40, true, &cut), ElementsAre("开始新的", "游戏"));
    EXPECT_TRUE(cut);
    EXPECT_THAT(layout("ゲームを始める", 30, true, &cut), ElementsAre("ゲーム", "を始め", "る"));
    EXPECT_TRUE(cut);
    EXPECT_THAT(layout("开始新的游戏", 60, true, &cut), ElementsAre("开始新的游戏"));
    EXPECT_FALSE(cut);
}

// Phrase marks (zero-width spaces) are where a line breaks by choice; they are
// never drawn, on a wrapped line or on one line.
TEST(TextLayoutTest, PhraseMarksAreThePreferredBreaksAndAreNeverDrawn) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"毎日\u200Bログインして\u200Bダイヤを\u200B受け取ろう", 100, {"毎日ログインして", "ダイヤを受け取ろう"}},
        {"次の\u200B数字を\u200Bここに\u200B置こう", 60, {"次の数字を", "ここに置こう"}},
        {"いいね！次の\u200B数字を", 50, {"いいね！", "次の数字を"}},  // and after closing punctuation
        {"得分（最高）", 40, {"得分", "（最高）"}},                   // and before an opening bracket
        {"\u200B开始\u200B\u200B游戏\u200B", 40, {"开始游戏"}},
    };
    for (const Case& c : cases) {
        bool cut = true;
        EXPECT_EQ(layout(c.text, c.width, true, &cut), c.lines) << c.text;
        EXPECT_FALSE(cut) << c.text;
    }
    EXPECT_THAT(layout("开始\u200B游戏", 0, false), ElementsAre("开始游戏"));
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
                      KinsokuCase{"full_width_parenthesis", "得分（最高）", 30, {"得分", "（最", "高）"}},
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
        // A short Chinese or Japanese label shrinks on one line rather than break in a word, even where it may wrap;
        // a marked one wraps at its marks at its own size.
        FitCase{"cjk_label_shrinks_before_wrapping", "受け取ろう", 80, 90, 40, 20, true, 32, {"受け取ろう"}, true},
        FitCase{"cjk_label_past_the_minimum_is_cut", "受け取ろう", 40, 90, 40, 20, true, 20, {"受け取ろ", "う"}, false},
        FitCase{"cjk_text_wraps_at_its_marks", "ダイヤを\u200B受け取ろう", 100, 110, 40, 20, true, 40, {"ダイヤを", "受け取ろう"},
                true},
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

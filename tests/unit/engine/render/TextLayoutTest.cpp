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

TEST(TextLayoutTest, Utf8RoundTripAndBrokenBytes) {
    std::string mixed = "Aя开😀";
    std::u32string cps = TextLayout::decode(mixed);
    EXPECT_EQ(cps, (std::u32string{U'A', U'я', U'开', U'😀'}));
    EXPECT_EQ(TextLayout::encode(cps), mixed);
    EXPECT_EQ(TextLayout::decode("a\xff" "b\xe5"), (std::u32string{U'a', 0xFFFD, U'b', 0xFFFD}));
}

}  // namespace
}  // namespace engine

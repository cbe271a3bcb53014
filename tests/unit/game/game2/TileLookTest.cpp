// The game-2 tile's look and the end-line test.
#include <gtest/gtest.h>

#include <vector>

#include "games/game2/G002.h"
#include "games/game2/G00201.h"

namespace td {
namespace {

TEST(TileLook, FontSizeFollowsTheDigitCount) {
    const std::vector<int> sizes{58, 52, 42, 32, 25, 21, 18};
    struct Case {
        int digits;
        int size;
    };
    for (Case c : std::vector<Case>{{1, 58}, {4, 32}, {6, 21}, {7, 18}, {9, 18}, {0, 58}})
        EXPECT_EQ(G00201::FontSize(sizes, c.digits), c.size) << c.digits << " digits";
    EXPECT_EQ(G00201::FontSize({}, 3), 0) << "no sizes: the text keeps its own";
}

// The exponent search of the tile look never ended for a number that is no
// power of two; every value now finds its colour.
TEST(TileLook, ColourByExponentIsTotalAndCappedAtTheLastColour) {
    struct Case {
        int number;
        int colour;
    };
    const int count = 18;
    for (Case c : std::vector<Case>{{2, 1},
                                    {4, 2},
                                    {1024, 10},
                                    {1 << 17, 17},
                                    {1 << 20, 17},  // beyond the list: the last colour
                                    {6, 2},         // no power of two: the one below it
                                    {12, 3},
                                    {3, 1},
                                    {1, 1},
                                    {0, 1},
                                    {-8, 1}})
        EXPECT_EQ(G00201::ColorIndex(c.number, count), c.colour) << c.number;
    EXPECT_EQ(G00201::ColorIndex(64, 1), 0) << "a single colour serves every number";
}

TEST(EndLine, ATileEndsTheGameFromHalfAUnitAboveTheLine) {
    struct Case {
        float tileY;
        bool past;
    };
    const float line = -372;
    for (Case c : std::vector<Case>{{line + 0.55f, true}, {line + 0.56f, false}, {line, true}, {line - 50, true}, {line + 110, false}})
        EXPECT_EQ(G002::IsPastEndLine(c.tileY, line), c.past) << c.tileY;
}

}  // namespace
}  // namespace td

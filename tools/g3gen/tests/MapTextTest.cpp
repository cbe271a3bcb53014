#include <gtest/gtest.h>

#include "MapText.h"

using namespace g3gen;

namespace {

// 3 x 3: colour 1 runs 0-1-2-5-4, colour 2 runs 3-6-7-8.
Solution small() {
    Solution s;
    s.size = 3;
    s.lines = {{0, 1, 2, 5, 4}, {3, 6, 7, 8}};
    return s;
}

}  // namespace

TEST(MapText, WritesPairsInCellOrderNumberedFromTheFirstEnd) {
    EXPECT_EQ(encodeMaps(small()), "[[1,0],[1,1],[1,2],[2,0],[1,0],[1,3],[2,1],[2,2],[2,0]]");
}

TEST(MapText, ReadsBackTheLinesItWrote) {
    std::string error;
    const auto pairs = parseMaps(encodeMaps(small()), error);
    ASSERT_TRUE(pairs) << error;
    const auto sol = linesFromPairs(3, 2, *pairs, error);
    ASSERT_TRUE(sol) << error;
    EXPECT_EQ(sol->lines, small().lines);
}

TEST(MapText, RejectsTextsNotInTheFormat) {
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {"", "empty"},
        {"[1,0],[1,0]]", "no opening [["},
        {"[[1,0],[1,0]", "no closing ]]"},
        {"[[1,0];[1,0]]", "wrong pair separator"},
        {"[[1 0],[1,0]]", "no comma inside a pair"},
        {"[[1,0],[1,0]] ", "text after the closing ]]"},
        {"[[-1,0]]", "negative number"},
        {"[[01,0]]", "leading zero"},
        {"[[1,0],[1]]", "pair with one number"},
        {"[[1,0,2]]", "pair with three numbers"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(parseMaps(c.text, error)) << c.why;
        EXPECT_FALSE(error.empty()) << c.why;
    }
}

TEST(MapText, RejectsPairsThatBreakTheLineRules) {
    // Each case edits the pairs of small(): colour 1 at cells 0,1,2,5,4 (steps 0,1,2,3,0),
    // colour 2 at cells 3,6,7,8 (steps 0,1,2,0).
    const struct {
        int cell, colour, step;
        const char* why;
    } cases[] = {
        {1, 3, 1, "colour above the colour count"},
        {1, 0, 1, "colour 0"},
        {1, 1, 0, "a third end point"},
        {2, 1, 1, "a step twice, another missing"},
        {5, 1, 4, "a step missing"},
        {6, 2, 40, "a step beyond the board"},
        {4, 1, 4, "only one end point"},
    };
    for (const auto& c : cases) {
        std::string error;
        auto pairs = *parseMaps(encodeMaps(small()), error);
        pairs[static_cast<std::size_t>(c.cell)] = {c.colour, c.step};
        EXPECT_FALSE(linesFromPairs(3, 2, pairs, error)) << c.why;
    }
}

TEST(MapText, RejectsLinesThatAreNotChainsBetweenTheirEnds) {
    const struct {
        const char* text;
        int colours;
        const char* why;
    } cases[] = {
        // 3 x 3; colour 1's steps 1 and 2 are not neighbours.
        {"[[1,0],[1,1],[2,0],[2,1],[2,2],[2,3],[1,2],[1,0],[2,0]]", 2, "step not beside the one before"},
        // Colour 1 runs 0-1-2, but its second end point is cell 6, not beside cell 2.
        {"[[1,0],[1,1],[1,2],[2,0],[2,1],[2,2],[1,0],[2,3],[2,0]]", 2, "last step not beside the far end point"},
        // Colour 1 with its two end points side by side and nothing between.
        {"[[1,0],[1,0],[2,0],[2,1],[2,2],[2,3],[2,4],[2,5],[2,0]]", 2, "two-cell hop"},
        {"[[1,0],[1,1],[1,0],[1,0],[1,1],[1,0],[1,0],[1,1],[1,0]]", 1, "six end points of one colour"},
        {"[[1,0],[1,1],[1,0]]", 1, "fewer pairs than cells"},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto pairs = parseMaps(c.text, error);
        ASSERT_TRUE(pairs) << c.why << ": " << error;
        EXPECT_FALSE(linesFromPairs(3, c.colours, *pairs, error)) << c.why;
    }
}

TEST(MapText, HintOrderFollowsTheEndPointFoundFirstAroundStepOne) {
    const Grid grid(3);
    // Step 1 (cell 4) touches both end points; the hint looks up first and finds 1.
    EXPECT_TRUE(hintOrderIsChain(grid, {1, 4, 3, 6, 7}));
    EXPECT_FALSE(hintOrderIsChain(grid, {7, 4, 5, 2, 1}));  // the hint would start at 1 and jump from 2 to 7
    EXPECT_TRUE(hintOrderIsChain(grid, {0, 1, 2}));
}

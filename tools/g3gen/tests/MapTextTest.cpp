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

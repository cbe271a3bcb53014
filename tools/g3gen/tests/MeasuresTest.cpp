#include <gtest/gtest.h>

#include "Campaign.h"
#include "LocalUniqueness.h"
#include "MapText.h"
#include "Measures.h"
#include "Playable.h"

using namespace g3gen;

namespace {

// 6 x 6 in three pairs of rows, each pair one line: right along the first
// row, back along the second. Rows 0 and 1 of a pair run straight side by
// side for the four cells between the turns, but belong to one line; rows
// 1 and 2 belong to two lines and run side by side for those four cells too.
Solution stripes() {
    Solution s;
    s.size = 6;
    for (int pair = 0; pair < 3; ++pair) {
        std::vector<int> line;
        for (int c = 0; c < 6; ++c) line.push_back(12 * pair + c);
        for (int c = 5; c >= 0; --c) line.push_back(12 * pair + 6 + c);
        s.lines.push_back(line);
    }
    return s;
}

}  // namespace

TEST(Measures, DullnessCountsShortLinesSideBySideRunsAndTheLongestLine) {
    const Dullness stripe = measureDullness(stripes());
    EXPECT_EQ(stripe.parallelRun, 4);
    EXPECT_EQ(stripe.shortLines, 0);
    EXPECT_NEAR(stripe.longestLine, 1.0 / 3, 1e-9);
    const Dullness lesson = measureDullness(firstLesson());  // lines of 7, 5, 10 and 3 cells
    EXPECT_EQ(lesson.shortLines, 0.25);
    EXPECT_EQ(lesson.longestLine, 10.0 / 25);
}

TEST(Measures, ABoardIsDullPastAnyOfTheThreeLimits) {
    const struct {
        Dullness d;
        int size;
        bool dull;
    } cases[] = {
        {{0.25, 7, 0.25}, 15, false},  // the limits themselves
        {{0.26, 2, 0.1}, 15, true},    // too many short lines
        {{0.1, 8, 0.1}, 15, true},     // side by side for more than half the width
        {{0.1, 5, 0.1}, 8, true},      // ... or more than 4 cells on a small board
        {{0.1, 2, 0.3}, 15, true},     // one line over a quarter of the board
    };
    for (const auto& c : cases) EXPECT_EQ(isDull(c.d, c.size), c.dull) << c.d.shortLines << " " << c.d.parallelRun;
}

TEST(Measures, LookAheadIsTheSearchsBranchPointsWithinABudget) {
    // The tutorial's board falls to forced moves alone.
    const auto lesson = measureLookAhead(firstLesson().board(), 10);
    ASSERT_TRUE(lesson);
    EXPECT_EQ(lesson->branches, 0);
    EXPECT_EQ(lesson->forced, 1.0);
    // The stripes are not unique (each pair of rows can be filled another
    // way), and the search needs branches to find that out.
    const auto open = measureLookAhead(stripes().board(), 1000);
    ASSERT_TRUE(open);
    EXPECT_GT(open->branches, 0);
    EXPECT_FALSE(measureLookAhead(stripes().board(), 0));
    EXPECT_TRUE(easier(*lesson, *open));
    EXPECT_TRUE(easier({0.5, 3}, {0.2, 4}));
    EXPECT_TRUE(easier({0.5, 3}, {0.2, 3}));
    EXPECT_FALSE(easier({0.2, 3}, {0.5, 3}));
}

TEST(LocalUniqueness, FindsTheWindowsWhereALayoutCanBeFilledAnotherWay) {
    LocalUniqueness unique(5, 4);
    unique.update(firstLesson());
    EXPECT_EQ(unique.ambiguous(), 0);
    LocalUniqueness loose(6, 4);
    const Solution s = stripes();
    loose.update(s);
    EXPECT_GT(loose.ambiguous(), 0);
    Rng rng(1);
    const int cell = loose.pickCell(rng);
    EXPECT_GE(cell, 0);
    EXPECT_LT(cell, 36);
    // Only the windows over changed lines are looked at again.
    Solution moved = s;
    std::swap(moved.lines[0], moved.lines[1]);  // the same lines in another order
    EXPECT_EQ(changedCells(s, moved), std::vector<char>(36, 0));
    std::reverse(moved.lines[2].begin(), moved.lines[2].end());
    EXPECT_EQ(changedCells(s, moved), std::vector<char>(36, 0));
}

// The look-ahead depends on the end a line is followed from. A line of three
// cells reads back from the tables from its lower cell; the generator once
// measured it from the end it started at, so chapter 330's candidate 36 was
// chosen and placed as 181 branch points and measured 164 as shipped.
TEST(Playable, ACandidateIsMeasuredAsTheTablesReadItBack) {
    const auto made = candidate({12, 14}, 11042673835947202200ull, 6000);
    ASSERT_TRUE(made);
    std::string error;
    const auto pairs = parseMaps(encodeMaps(made->board), error);
    ASSERT_TRUE(pairs) << error;
    const auto back = linesFromPairs(12, static_cast<int>(made->board.lines.size()), *pairs, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->lines, made->board.lines);
    EXPECT_EQ(measureLookAhead(back->board(), -1)->branches, made->look.branches);
}

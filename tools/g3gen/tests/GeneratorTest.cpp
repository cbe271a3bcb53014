/*
 * Generates boards from fixed seeds and has the solver count their solutions afresh, so uniqueness
 * is not taken on the generator's word. The same boards are then checked for repeatability, for
 * refused shapes and for what hardening does to them.
 */
#include <gtest/gtest.h>

#include "Generator.h"
#include "MapText.h"
#include "Solver.h"

using namespace g3gen;

TEST(Generator, MakesBoardsWithOneSolutionAndTheRequestedColours) {
    const BoardShape shapes[] = {{5, 4}, {6, 6}, {7, 6}, {8, 8}};
    for (const BoardShape& shape : shapes)
        for (std::uint64_t seed : {1u, 2u, 3u}) {
            const auto sol = Generator::generate(shape, seed);
            ASSERT_TRUE(sol) << shape.size << "x" << shape.size << " seed " << seed;
            EXPECT_EQ(sol->fault(), "");
            EXPECT_EQ(sol->size, shape.size);
            EXPECT_EQ(static_cast<int>(sol->lines.size()), shape.colours);
            // Counting up to 2 is enough: a result of 1 means the solver looked for a second
            // solution and there was none.
            Solver solver(sol->board());
            EXPECT_EQ(solver.count(2), 1);
            for (const auto& line : sol->lines) EXPECT_TRUE(hintOrderIsChain(Grid(shape.size), line));
        }
}

TEST(Generator, TheSeedIsTheBoardsIdentity) {
    const BoardShape shape{7, 7};
    const auto a = Generator::generate(shape, 42), b = Generator::generate(shape, 42), c = Generator::generate(shape, 43);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->lines, b->lines);
    EXPECT_NE(a->lines, c->lines);
}

TEST(Generator, RefusesShapesThatCannotBeFilled) {
    // Every line needs three cells: nine colours do not fit on 5 x 5.
    EXPECT_THROW(Generator::generate({5, 9}, 1), std::invalid_argument);
    // Ten lines need only 30 of the 256 cells here, so the rule of three cells a line does not
    // explain this refusal.
    EXPECT_THROW(Generator::generate({16, 10}, 1), std::invalid_argument);
}

TEST(Generator, HardeningKeepsOneSolutionWithFewerColours) {
    int before = 0, after = 0;
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        const auto sol = Generator::generate({7, 10}, seed);
        ASSERT_TRUE(sol);
        const Solution hard = Generator::harden(*sol, seed, 80);
        EXPECT_EQ(hard.fault(), "") << "seed " << seed;
        EXPECT_EQ(Solver(hard.board()).count(2), 1) << "seed " << seed;
        for (const auto& line : hard.lines) EXPECT_TRUE(hintOrderIsChain(Grid(7), line)) << "seed " << seed;
        EXPECT_LE(hard.lines.size(), sol->lines.size());
        before += static_cast<int>(sol->lines.size());
        after += static_cast<int>(hard.lines.size());
    }
    // A single board may keep all its colours, which is why the check per seed allows equality;
    // only the sum over the three seeds has to fall.
    EXPECT_LT(after, before);
}

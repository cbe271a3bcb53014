#include <gtest/gtest.h>

#include "Generator.h"
#include "MapText.h"
#include "Solver.h"

using namespace g3gen;

TEST(Generator, MakesBoardsWithOneSolutionAndTheRequestedColours) {
    const BoardSpec specs[] = {{5, 4, 4}, {6, 6, 6}, {7, 6, 6}, {8, 8, 8}};
    for (const BoardSpec& spec : specs)
        for (std::uint64_t seed : {1u, 2u, 3u}) {
            const auto sol = Generator::generate(spec, seed);
            ASSERT_TRUE(sol) << spec.size << "x" << spec.size << " seed " << seed;
            EXPECT_EQ(sol->fault(), "");
            EXPECT_EQ(sol->size, spec.size);
            EXPECT_EQ(static_cast<int>(sol->lines.size()), spec.colours);
            Solver solver(sol->board());
            EXPECT_EQ(solver.count(2), 1);
            for (const auto& line : sol->lines) EXPECT_TRUE(hintOrderIsChain(Grid(spec.size), line));
        }
}

TEST(Generator, TheSeedIsTheBoardsIdentity) {
    const BoardSpec spec{7, 7, 7};
    const auto a = Generator::generate(spec, 42), b = Generator::generate(spec, 42), c = Generator::generate(spec, 43);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->lines, b->lines);
    EXPECT_NE(a->lines, c->lines);
}

TEST(Generator, RefusesSpecsThatCannotBeFilled) {
    // Every line needs three cells: nine colours do not fit on 5 x 5.
    EXPECT_THROW(Generator::generate({5, 9, 9}, 1), std::invalid_argument);
    EXPECT_THROW(Generator::generate({13, 10, 10}, 1), std::invalid_argument);
}

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "games/common/DrawSource.h"

namespace td::test {
namespace {

// Puts a services table in place for one test and restores the old one.
class DrawSourceTest : public ::testing::Test {
protected:
    DrawSourceTest() : saved(engine::services()) { engine::services().random = nullptr; }
    ~DrawSourceTest() override { engine::services() = saved; }

    engine::Services saved;
};

TEST_F(DrawSourceTest, InjectedDrawIsAskedEvenWhenTheSharedSourceIsSet) {
    engine::Random shared{5};
    engine::services().random = &shared;
    std::vector<std::pair<int, int>> asked;
    DrawSource draw([&](int lo, int hi) {
        asked.emplace_back(lo, hi);
        return hi;
    });
    EXPECT_EQ(draw(1, 99), 99);
    EXPECT_EQ(draw(0, 4), 4);
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{1, 99}, {0, 4}}));
}

TEST_F(DrawSourceTest, WithoutAnInjectedDrawTheSharedSeedReplays) {
    engine::Random shared{42}, same{42};
    engine::services().random = &shared;
    DrawSource draw;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(draw(1, 1000), same.range(1, 1000)) << i;
}

TEST_F(DrawSourceTest, WithNoSourceAtAllItStillAnswersInRange) {
    DrawSource draw;
    for (int i = 0; i < 50; ++i) {
        const int v = draw(3, 7);
        EXPECT_GE(v, 3);
        EXPECT_LE(v, 7);
    }
    // The shared source, once set, takes over from the private one.
    engine::Random shared{9}, same{9};
    engine::services().random = &shared;
    EXPECT_EQ(draw(1, 1000), same.range(1, 1000));
}

}  // namespace
}  // namespace td::test

/*
 * Checks where a DrawSource gets its numbers: from an injected function, from the shared
 * engine::Random in the services table, or from a seed of its own when that is null. A source
 * binds when it is constructed, so the tests set the services pointer first and build the source
 * afterwards. Text() and Restore() carry a position from one source to another.
 */
#include <gtest/gtest.h>

#include <string>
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
    // The table is copied whole and its random pointer cleared, so a test starts without a shared
    // source; restoring it later also drops pointers to the test's locals.
    DrawSourceTest() : saved(engine::services()) { engine::services().random = nullptr; }
    ~DrawSourceTest() override { engine::services() = saved; }

    // The wide range of 1 to 1000 makes it very unlikely that two different streams agree by
    // chance.
    static std::vector<int> take(DrawSource& draw, int n) {
        std::vector<int> out;
        for (int i = 0; i < n; ++i) out.push_back(draw(1, 1000));
        return out;
    }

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

TEST_F(DrawSourceTest, TheSharedSeedReplaysTheStream) {
    engine::Random a{42}, b{42}, c{43};
    engine::services().random = &a;
    DrawSource first;
    engine::services().random = &b;
    DrawSource same;
    engine::services().random = &c;
    DrawSource other;
    // By now the services point at c, so first and same can only agree if each took its source at
    // construction.
    const auto drawn = take(first, 20);
    EXPECT_EQ(drawn, take(same, 20));
    EXPECT_NE(drawn, take(other, 20));
}

TEST_F(DrawSourceTest, DrawsStayInRangeAndReachBothEnds) {
    DrawSource draw;  // no shared source: seeded by the device
    bool low = false, high = false;
    for (int i = 0; i < 500; ++i) {
        const int v = draw(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LE(v, 7);
        low |= v == 3;
        high |= v == 7;
    }
    EXPECT_TRUE(low && high);
    EXPECT_EQ(draw(5, 5), 5);
    // With the bounds reversed the lower argument wins: draw(9, 2) gives 9.
    EXPECT_EQ(draw(9, 2), 9);
}

// A run killed after some draws and restored from its saved position goes on
// with the draws the uninterrupted run makes, whatever the restarted
// process's own seed.
TEST_F(DrawSourceTest, RestartFromTheSavedPositionDrawsWhatTheUninterruptedRunDraws) {
    engine::Random seeded{7}, restarted{99};
    engine::services().random = &seeded;
    DrawSource run;
    take(run, 13);
    const std::string saved = run.Text();
    // Drawn after the position was saved, so these are the numbers the resumed source has to
    // repeat.
    const auto uninterrupted = take(run, 10);
    engine::services().random = &restarted;
    DrawSource resumed;
    ASSERT_TRUE(resumed.Restore(saved));
    EXPECT_EQ(take(resumed, 10), uninterrupted);
}

TEST_F(DrawSourceTest, ADamagedPositionIsRefusedAndChangesNothing) {
    engine::Random a{3}, b{3};
    engine::services().random = &a;
    DrawSource draw;
    engine::services().random = &b;
    DrawSource same;
    // Covers a missing field, an extra one, negative numbers, a letter and a number too large for
    // 32 bits.
    for (const char* text : {"", "12", "1,2,3", "-1,4", "5,-2", "x,1", "1,99999999999"}) {
        EXPECT_FALSE(draw.Restore(text)) << text;
    }
    // The twin with the same seed never saw a Restore(), so equal draws show that the refusals
    // left the position alone.
    EXPECT_EQ(take(draw, 5), take(same, 5));
}

}  // namespace
}  // namespace td::test

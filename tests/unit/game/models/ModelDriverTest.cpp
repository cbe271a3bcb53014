// The harness that the soak test and the benchmarks drive the models with
// must play a shot as the screens do, landing rules included: it once
// skipped game 2's coin and the shot count, so the soak cleared the coin by
// hand after every shot and never played a board that holds one.
#include <functional>
#include <vector>

#include "engine/core/Random.h"

#include "unit/game/models/ModelDriver.h"
#include "unit/game/models/ModelFixture.h"

namespace td::test {
namespace {

class ModelDriverTest : public ModelFixture {
protected:
    ModelDriverTest() {
        store.setInt("LocalData_guide_game0102", 1);
        store.setInt("LocalData_guide_game02", 1);
        lifes({{1, 1, 1}});
        lifes2({{1, 2, 1}});
    }
};

TEST_F(ModelDriverTest, GameTwoShotOntoTheCoinPaysItAndCountsTheShot) {
    M002 m{std::ref(draws)};
    Game2Driver driver(m);
    m.Start();
    m.InitMap();
    m.setNumber(6, 0, 8);  // column 0's shot lands under the 8, on the coin
    m.m_coinIndex = M002::GetIndex(5, 0);
    const int diamonds = GM::GetInstance().Diamond();

    ASSERT_EQ(driver.shoot(0), 0);
    EXPECT_EQ(GM::GetInstance().Diamond(), diamonds + 1);
    EXPECT_NE(m.m_coinIndex, M002::GetIndex(5, 0)) << "the paid coin stays on the board";
    EXPECT_EQ(task(100102), 1);
    EXPECT_FALSE(m.isPlaying);
}

TEST_F(ModelDriverTest, GameOnePlacementCountsTheShot) {
    engine::Random seeded{7};
    M001 m([&](int lo, int hi) { return seeded.range(lo, hi); });
    Game1Driver driver(m);
    m.Start();
    driver.place(12);
    EXPECT_EQ(task(100102), 1);
    EXPECT_FALSE(m.isPlaying);
}

}  // namespace
}  // namespace td::test

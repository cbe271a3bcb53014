#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/NodeHandle.h"
#include "games/game1/M001.h"
#include "games/game2/M002.h"

namespace td::test {
namespace {

// Records what the pool asks of a view.
template <class Interface>
struct FakeView : Interface {
    std::vector<std::string> calls;
    void SetActive(bool active) override { calls.push_back(active ? "show" : "hide"); }
    void Init(int number, int idx) override { calls.push_back("init " + std::to_string(number) + "@" + std::to_string(idx)); }
    void AttachTo(const engine::NodeHandle&) override { calls.push_back("attach"); }
    void StopMoves() override { calls.push_back("stop"); }
};
struct FakeBlock : FakeView<IG00101> {
    void RemoveClick() override { calls.push_back("unclick"); }
    void StopFade() override { calls.push_back("unfade"); }
};
using FakeTile = FakeView<IG00201>;

template <class Model, class View>
void checkPool(const std::vector<std::string>& freeCalls) {
    Model m([](int lo, int) { return lo; });
    std::vector<std::unique_ptr<View>> made;
    m.blockFactory = [&] { return made.emplace_back(std::make_unique<View>()).get(); };
    const engine::NodeHandle parent;

    auto* a = m.CreateBlock(3, 7, parent);
    EXPECT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->calls, (std::vector<std::string>{"show", "init 3@7", "attach"}));

    made[0]->calls.clear();
    m.FreeBlock(a);
    m.FreeBlock(a);  // a second free does not queue it twice
    EXPECT_EQ(m.m_blockPool.size(), 1u);
    std::vector<std::string> twice = freeCalls;
    twice.insert(twice.end(), freeCalls.begin(), freeCalls.end());
    EXPECT_EQ(made[0]->calls, twice);

    EXPECT_EQ(m.CreateBlock(5, 1, parent), a);  // reused, not made anew
    auto* b = m.CreateBlock(6, 2, parent);  // the pool is empty again: a new view
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(b, made[1].get());
    EXPECT_TRUE(m.m_blockPool.empty());
}

TEST(PoolTest, GameOneBlocksComeBackWithoutHandlersOrFades) {
    checkPool<M001, FakeBlock>({"hide", "stop", "unclick", "unfade"});
}

TEST(PoolTest, GameTwoTilesAreOnlyStoppedAndHidden) {
    checkPool<M002, FakeTile>({"hide", "stop"});
}

}  // namespace
}  // namespace td::test

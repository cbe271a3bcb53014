/*
 * Checks how the board models of games 1 and 2 recycle their views: a freed view is hidden,
 * stopped and queued once, and the next CreateBlock takes it from the queue before asking the
 * factory for a new one. The fakes log each call as text, so the order of calls is compared as
 * well as their presence. Both checks are templates over model and view, run for each game with
 * the calls its views expect. Views belong to nodes of a scene, which lets a test destroy one
 * while it is still pooled.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "games/game1/M001.h"
#include "games/game2/M002.h"

namespace td::test {
namespace {

// A view on a node of its own that records what the pool asks of it.
template <class Interface>
struct FakeView : engine::Behaviour, Interface {
    std::vector<std::string> calls;
    engine::NodeHandle Handle() const override { return nodeHandle(); }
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

// Ties a model to a scene through its factory. The factory captures this, so a PoolWorld must stay
// where it was built. The scene is declared first and so outlives the model on destruction.
template <class Model, class View>
struct PoolWorld {
    engine::Scene scene;
    Model model{[](int lo, int) { return lo; }};
    // Views in the order the factory made them, not owned here; the size tells whether a block was
    // new or reused.
    std::vector<View*> made;
    PoolWorld() {
        model.blockFactory = [this] {
            return made.emplace_back(&scene.root().addChild("view").template add<View>());
        };
    }
};

template <class Model, class View>
void checkPool(const std::vector<std::string>& freeCalls) {
    PoolWorld<Model, View> w;
    const engine::NodeHandle parent;

    auto* a = w.model.CreateBlock(3, 7, parent);
    EXPECT_EQ(w.made.size(), 1u);
    EXPECT_EQ(w.made[0]->calls, (std::vector<std::string>{"show", "init 3@7", "attach"}));

    w.made[0]->calls.clear();
    w.model.FreeBlock(a);
    w.model.FreeBlock(a);  // a second free does not queue it twice
    EXPECT_EQ(w.model.m_blockPool.size(), 1u);
    std::vector<std::string> twice = freeCalls;
    twice.insert(twice.end(), freeCalls.begin(), freeCalls.end());
    // The second free still repeats the calls on the view; only the queueing is skipped.
    EXPECT_EQ(w.made[0]->calls, twice);

    EXPECT_EQ(w.model.CreateBlock(5, 1, parent), a);  // reused, not made anew
    auto* b = w.model.CreateBlock(6, 2, parent);  // the pool is empty again: a new view
    ASSERT_EQ(w.made.size(), 2u);
    EXPECT_EQ(b, w.made[1]);
    EXPECT_TRUE(w.model.m_blockPool.empty());
}

TEST(PoolTest, GameOneBlocksComeBackWithoutHandlersOrFades) {
    checkPool<M001, FakeBlock>({"hide", "stop", "unclick", "unfade"});
}

TEST(PoolTest, GameTwoTilesAreOnlyStoppedAndHidden) {
    checkPool<M002, FakeTile>({"hide", "stop"});
}

// A screen torn down before its model took its pooled views with it: the
// model handed out the dead views again.
template <class Model, class View>
void checkDestroyedViewsAreSkipped() {
    PoolWorld<Model, View> w;
    const engine::NodeHandle parent;
    auto* a = w.model.CreateBlock(2, 0, parent);
    auto* b = w.model.CreateBlock(4, 1, parent);
    w.model.FreeBlock(a);
    w.model.FreeBlock(b);
    // The first view goes while both are queued. Its pointer in made is not followed after this.
    w.made[0]->node().destroy();
    w.scene.endFrame();

    auto* c = w.model.CreateBlock(8, 2, parent);
    // Whichever end of the pool is served first, the dead view is met by the time both of these
    // blocks have been created.
    EXPECT_EQ(c, b) << "the live pooled view is reused";
    auto* d = w.model.CreateBlock(16, 3, parent);
    ASSERT_EQ(w.made.size(), 3u);
    EXPECT_EQ(d, w.made[2]) << "the destroyed one is never handed out";
    // An empty pool shows that the dead entry was dropped, not just passed over and left for a
    // later call.
    EXPECT_TRUE(w.model.m_blockPool.empty());
}

TEST(PoolTest, ViewDestroyedWhilePooledIsNeverHandedOutAgain) {
    checkDestroyedViewsAreSkipped<M001, FakeBlock>();
    checkDestroyedViewsAreSkipped<M002, FakeTile>();
}

}  // namespace
}  // namespace td::test

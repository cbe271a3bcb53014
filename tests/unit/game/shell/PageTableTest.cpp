// The main screen's pages: built on first use and kept, one shown at a time,
// a page that cannot be built left empty; the page and carousel tables.
#include "shell/PageTable.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace td::test {
namespace {

// Tests the page table without real prefabs: a loader passed to its constructor records each path
// asked for and adds a plain node, or returns null for the path set as broken. Load hands over the
// home node first, since "main" is never built. Show then hides the other pages and returns the
// wanted one, and the recorded paths tell whether it was built or reused.
class PageTableTest : public ::testing::Test {
protected:
    PageTableTest() : table([this](std::string_view path, engine::Node& parent) -> engine::Node* {
          // Recorded before the failure check, so a failed attempt counts as well.
          built.emplace_back(path);
          if (path == broken) return nullptr;
          // The name differs from every page key, which proves that the table renames what it
          // gets.
          return &parent.addChild("built");
      }) {
        engine::Log::setQuiet(true);
        home = &area().addChild("gamelist");
        table.Load(home->handle());
    }
    // Runs while the scene still exists, so nodes the test destroyed are swept before their tree
    // goes.
    ~PageTableTest() override { engine::Node::sweepDestroyed(); }

    engine::Node& area() { return scene.root(); }

    engine::Scene scene;
    std::vector<std::string> built;
    std::string broken;
    // Declared after the two members its loader uses, so they are built before it and outlive it.
    PageTable table;
    engine::Node* home = nullptr;
};

TEST_F(PageTableTest, PageIsBuiltOnFirstUseNamedAfterItsKeyAndKept) {
    engine::Node* shop = table.Show("shop", area());
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->name(), "shop");
    EXPECT_EQ(shop->parent(), &area());
    EXPECT_FALSE(home->activeSelf());
    EXPECT_EQ(table.Show("main", area()), home);
    EXPECT_FALSE(shop->activeSelf());
    EXPECT_EQ(table.Show("shop", area()), shop);
    EXPECT_EQ(built, std::vector<std::string>{"Prefabs/shop"});
}

TEST_F(PageTableTest, PageThatCannotBeBuiltStaysEmptyAndIsTriedAgain) {
    table.Show("task", area());
    broken = "Prefabs/achive";
    EXPECT_EQ(table.Show("achive", area()), nullptr);
    EXPECT_EQ(table.Get("achive"), nullptr);
    EXPECT_FALSE(table.Get("task")->activeSelf()) << "the other pages stay hidden";
    broken.clear();
    EXPECT_NE(table.Show("achive", area()), nullptr);
    // One build for "task" and two for "achive": a failure is not remembered.
    EXPECT_EQ(built.size(), 3u);
}

TEST_F(PageTableTest, PageThatClosedItselfIsBuiltAgain) {
    // The node is only marked as destroyed, with no sweep before the next Show, so the table has
    // to notice the mark itself.
    table.Show("G00103", area())->destroy();
    engine::Node* again = table.Show("G00103", area());
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->destroyed());
    EXPECT_EQ(built.size(), 2u);
}

TEST_F(PageTableTest, KeyOutsideTheTableShowsNothing) {
    EXPECT_EQ(table.Show("Game02", area()), nullptr);
    EXPECT_TRUE(built.empty());
    EXPECT_FALSE(PageTable::IsPage("Game02"));
}

TEST(PageTableRows, ResourcesTypesAndCarouselGames) {
    EXPECT_EQ(PageTable::ResourcePath("main"), "") << "the home page is the main screen's own";
    EXPECT_EQ(PageTable::ResourcePath("G003"), "Prefabs/G003");
    EXPECT_EQ(PageTable::ResourcePath("more"), "Prefabs/more");
    EXPECT_EQ(PageTable::ResourcePath("nothing"), "");
    EXPECT_EQ(PageTable::KeyOf("shop02"), "shop");
    EXPECT_EQ(PageTable::KeyOf("shop"), "shop");
    // The pages show games 2, 1 and 3 in that order; 0 means no game, for the last card and for
    // pages outside the row.
    const int games[][2] = {{-1, 0}, {0, 2}, {1, 1}, {2, 3}, {3, 0}, {4, 0}};
    for (const auto& [page, game] : games) EXPECT_EQ(PageTable::GameOfCarouselPage(page), game) << "page " << page;
}

}  // namespace
}  // namespace td::test

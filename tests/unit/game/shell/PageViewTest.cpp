// The game carousel: where a swipe leaves it, the ends, and when a touch
// counts as a click.
#include "shell/PageView.h"

#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "unit/game/shell/ShellFixture.h"

namespace td::test {
namespace {

// Swipes across a row of four cards and checks which page ends up centred, how far the row follows
// the finger and whether the touch counts as a click. The fixture builds the view and its cards
// first and then hands the content and grid to the pager, before the first frame starts it. Tests
// place the carousel without animation, drag from the centre and let it settle before they read
// the position.
constexpr float kCell = 480;

class PageViewTest : public ShellFixture {
protected:
    PageViewTest() {
        engine::Node& view = root().addChild("view");
        view.setSize({720, 600});
        view.add<engine::Image>(engine::Color::white().withAlpha(0));
        pager = &view.add<PageView>();
        engine::Node& content = view.addChild("content");
        // With the pivot on the left edge, the content's x is where the row begins, so page i is
        // centred at -(i + 0.5) * 480: -720 for page 1.
        content.setPivot({0, 0.5f});
        content.setSize({kCell * 4, 600});
        for (int i = 0; i < 4; ++i) {
            engine::Node& card = content.addChild("card_" + std::to_string(i));
            card.setSize({440, 560});
            card.add<engine::Image>();
        }
        pager->m_content = content.handle();
        pager->m_grid = {kCell, 4};
        pager->OnClickHandle = [this](int) { ++clicks; };
        frames(1);
    }

    float contentX() const { return pager->m_content.get()->anchoredPosition().x; }

    void swipe(float dx) { drag({0, 0}, {dx, 0}); }

    PageView* pager = nullptr;
    int clicks = 0;
};

TEST_F(PageViewTest, StartsCentredOnItsPage) {
    EXPECT_EQ(pager->PageIdx(), 1);
    EXPECT_FLOAT_EQ(contentX(), -1.5f * kCell);
}

struct SwipeCase {
    int from;
    float dx;
    int to;
};

class PageViewSwipeTest : public PageViewTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(PageViewSwipeTest, EndsCentredOnThePageTheSwipeChose) {
    const SwipeCase c = GetParam();
    // With false the row is in place at once, so the swipe can start without a frame between.
    pager->ScrollToPage(c.from, nullptr, false);
    swipe(c.dx);
    seconds(2);
    EXPECT_EQ(pager->PageIdx(), c.to);
    EXPECT_FLOAT_EQ(contentX(), pager->PageX(c.to));
    EXPECT_EQ(clicks, 0) << "a swipe is never a click";
}

// The limit is 120 units either way: 119 falls back, 120 turns one page. Page 2 is the last a
// swipe can reach, although the row has a fourth card.
INSTANTIATE_TEST_SUITE_P(Swipes, PageViewSwipeTest,
                         ::testing::Values(SwipeCase{1, 119, 1},    // short: back to the page under the centre
                                           SwipeCase{1, -119, 1},   //
                                           SwipeCase{1, 120, 0},    // long enough: one page
                                           SwipeCase{1, -120, 2},   //
                                           SwipeCase{1, -700, 2},   // one page, however far
                                           SwipeCase{0, 300, 0},    // nothing left of the first page
                                           SwipeCase{2, -300, 2},   // a swipe never reaches the page after game 3
                                           SwipeCase{2, 120, 1}));

TEST_F(PageViewTest, PastTheFirstCardTheRowOnlyCreeps) {
    pager->ScrollToPage(0, nullptr, false);
    const float start = contentX();
    scene->pointerDown({0, 0});
    frames(1);
    for (int i = 1; i <= 5; ++i) {
        // One frame for each move makes five separate steps: the finger travels 200 units and the
        // row 10.
        scene->pointerMove({40.0f * i, 0});
        frames(1);
    }
    EXPECT_FLOAT_EQ(contentX(), start + 2 * 5) << "each step moves the row 2 units, not 40";
    scene->pointerUp({200, 0});
    seconds(1);
}

TEST_F(PageViewTest, TouchThatMovesMoreThanThirtyUnitsIsNoClick) {
    const struct {
        float moved;
        int clicks;
    } cases[] = {{0, 1}, {25, 1}, {31, 0}};
    // All three distances stay below the 120 that turn a page, so only the click may differ
    // between them.
    for (const auto& c : cases) {
        clicks = 0;
        swipe(c.moved);
        seconds(1);
        EXPECT_EQ(clicks, c.clicks) << "moved " << c.moved;
        EXPECT_EQ(pager->PageIdx(), 1);
    }
}

TEST_F(PageViewTest, CardsShrinkTowardsTheEdges) {
    pager->ScrollToPage(2, nullptr, true);
    seconds(2);
    engine::Node* content = pager->m_content.get();
    EXPECT_FLOAT_EQ(content->child(2)->scale().x, 1);
    // The neighbour's centre is 480 units off and half the view is 360, so the shrinking has
    // already stopped at its lowest scale, 0.8.
    EXPECT_NEAR(content->child(1)->scale().x, 0.8f, 1e-4) << "a neighbour a page away is past half the width";
}

}  // namespace
}  // namespace td::test

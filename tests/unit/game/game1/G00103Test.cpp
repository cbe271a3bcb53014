// The game-1 lesson: the fixed script from the first drop to the closing
// confirmation, wrong drops sent back, and leaving it by skip or return.
#include "games/game1/G00103.h"

#include <string>
#include <vector>

#include "GameManager/Constant.h"
#include "GameManager/GlobalEventHandle.h"
#include "engine/res/Prefabs.h"
#include "engine/scene/Node.h"
#include "games/game1/G00101.h"
#include "games/game1/G00105.h"
#include "shell/ShellServices.h"
#include "ui/DialogManager.h"
#include "unit/game/shell/ShellFixture.h"

namespace td::test {
namespace {

// Builds the lesson alone under the root and records the pages it asks for. Tests act through
// drags and taps, then read the lesson's blocks and slots back as plain numbers.
class G00103Test : public ShellFixture {
protected:
    G00103Test() {
        InstallShellServices(root());
        engine::Node* n = engine::Prefabs::instantiate("Prefabs/G00103", root());
        lesson = n->get<G00103>();
        pageToken = GlobalEventHandle::OnClickPageButtonHandle.add(
            [this](const std::string& name, int) { pages.push_back(name); });
        seconds(1.2f);  // board and numbers slide in
    }
    // The listener captures this, so it must be gone before the fixture is.
    ~G00103Test() override { GlobalEventHandle::OnClickPageButtonHandle.remove(pageToken); }

    // Drags the first number so that it ends over the point (it floats 100 units above the finger).
    void dropAt(engine::Vec2 target) {
        drag(find("blood_0")->worldPosition(), {target.x, target.y - 100});
    }
    // Cells lie 120 units apart around the middle of gameBox: cells 0, 1 and 2 have local x of
    // -120, 0 and 120.
    engine::Vec2 cell(int i) { return lesson->gameBox.get()->localToWorld({i * 120.0f - 120, 0}); }
    // A cell without a block reads as 0, so the result keeps one entry per cell.
    std::vector<int> board() {
        std::vector<int> out;
        for (int i = 0; i < G00103::kCells; ++i) {
            G00101* b = lesson->BlockAt(i);
            out.push_back(b ? b->Number() : 0);
        }
        return out;
    }
    // Empty slots are skipped, so the result is shorter than kSlots when a number is missing.
    std::vector<int> incoming() {
        std::vector<int> out;
        for (int k = 0; k < G00103::kSlots; ++k)
            if (G00105* v = lesson->LifeAt(k)) out.push_back(v->Number());
        return out;
    }

    // Points into the lesson's node, so it must be set again once a test has closed the lesson and
    // built another.
    G00103* lesson = nullptr;
    std::vector<std::string> pages;
    engine::EventToken pageToken = 0;
};

TEST_F(G00103Test, ScriptRunsFromTheFirstDropToTheConfirmationThatOpensGameOne) {
    // The rows form one sequence: each drop starts from the board the row before it left, so they
    // can't be reordered or run singly.
    const struct {
        int cell;
        std::vector<int> board;  // once the step's animations are over
    } drops[] = {
        {1, {1, 2, 1}}, {0, {2, 2, 1}}, {2, {3, 1, 3}}, {1, {3, 4, 3}}, {1, {2, 4, 2}}, {1, {2, 3, 2}},
    };
    for (const auto& d : drops) {
        dropAt(cell(d.cell));
        seconds(2);
        EXPECT_EQ(board(), d.board) << "after the drop on cell " << d.cell << " at step " << lesson->m_step;
    }
    EXPECT_EQ(lesson->m_step, G00103::kLastStep);
    EXPECT_EQ(incoming(), (std::vector<int>{1, 1, 1}));
    ASSERT_NE(find("m_btn_confirm"), nullptr);
    // Reaching the last step alone doesn't mark the lesson as done; the tap on the confirm button
    // does.
    EXPECT_EQ(store.getInt(Constant::LOCAL_DATA_GUIDE_GAME01, 0), 0);
    tap("m_btn_confirm");
    frames(2);
    EXPECT_EQ(store.getInt(Constant::LOCAL_DATA_GUIDE_GAME01, 0), 1);
    EXPECT_EQ(pages, std::vector<std::string>{"Game01"});
    EXPECT_EQ(find("G00103"), nullptr);
}

TEST_F(G00103Test, WrongDropGoesBackToItsSlotAndOnlyTheShownCellTakesIt) {
    // Taken before the first drag, as the place a refused number must return to.
    const engine::Vec2 slot = find("blood_0")->worldPosition();
    dropAt(cell(0));  // step 1 wants cell 1
    seconds(0.5f);
    EXPECT_EQ(lesson->m_step, 1);
    EXPECT_NEAR((find("blood_0")->worldPosition() - slot).length(), 0, 0.5f);
    dropAt({0, 500});  // off the board
    seconds(0.5f);
    EXPECT_EQ(lesson->m_step, 1);
    dropAt(cell(1));
    seconds(2);
    dropAt(cell(2));  // step 3 wants cell 0
    seconds(0.5f);
    // The accepted drop led from step 1 to step 3 with no further input, and the refused one
    // leaves it there.
    EXPECT_EQ(lesson->m_step, 3);
    EXPECT_EQ(board(), (std::vector<int>{1, 2, 1}));
    dropAt(cell(0));
    seconds(0.3f);
    EXPECT_EQ(lesson->m_step, 4);
}

TEST_F(G00103Test, TappingTheMiddleBlockPlacesTheNumberThere) {
    // A tap is the other way to place a number, and must give the same board as the drop on cell
    // 1.
    tap("block_1");
    seconds(2);
    EXPECT_EQ(board(), (std::vector<int>{1, 2, 1}));
}

TEST_F(G00103Test, SkipStoresTheLessonAsDoneAndReturnDoesNot) {
    const struct {
        const char* button;
        int stored;
        const char* page;
    } cases[] = {{"m_btn_return", 0, "main"}, {"m_btn_skip", 1, "Game01"}};
    // The order matters because the store is kept between the cases: after the skip has stored 1,
    // the return case could no longer find 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // The first case uses the lesson from the constructor; the second builds its own, since
        // the first button closed that one.
        if (!find("G00103")) {
            lesson = engine::Prefabs::instantiate("Prefabs/G00103", root())->get<G00103>();
            seconds(1.2f);
        }
        dropAt(cell(1));  // in the middle of a step
        seconds(0.1f);
        // Leaves only the page requested by this case's button for the comparison below.
        pages.clear();
        tap(c.button);
        frames(2);
        EXPECT_EQ(find("G00103"), nullptr);
        EXPECT_EQ(store.getInt(Constant::LOCAL_DATA_GUIDE_GAME01, 0), c.stored);
        EXPECT_EQ(pages, std::vector<std::string>{c.page});
        seconds(2);  // nothing of the gone lesson runs on
    }
}

}  // namespace
}  // namespace td::test

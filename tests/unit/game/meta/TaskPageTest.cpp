// The daily tasks page: each row shows its task's state, claims pay once,
// and the page follows the day change.
#include "GameManager/GlobalEventHandle.h"
#include "Utils/Language.h"
#include "engine/scene/Text.h"
#include "meta/MetaColors.h"
#include "unit/game/meta/MetaFixture.h"

namespace td::test {
namespace {

// Task counts are set straight in TaskData, and the page is then read or tapped to see whether its
// rows agree. A row's button depends on the state of its task: in progress it sends the player to
// play, claimable it pays, and claimed it only shows a toast. The page member must be set from
// open() before row() is called, because rows are looked up under it. Changes made to TaskData
// while the page is open are expected in the rows without reopening it.
class TaskPageTest : public MetaFixture {
protected:
    engine::Node& row(int id) { return *page->find("task_" + std::to_string(id)); }
    engine::Node* page = nullptr;
};

TEST_F(TaskPageTest, RowShowsItsTaskStateInTheColoursOfTheSkin) {
    struct Case {
        const char* what;
        int count;  // merges counted for task 100101 (target 30)
        bool claim;
        int skin;
        const char* label;
        int colour;
        const char* progress;
        float fill;
    };
    // The colour is an index into MetaColors::StateButtons(skin): 0 in progress, 1 claimable, 2
    // claimed. The fill is count over target, 12 / 30 = 0.4, and the count shown is capped at the
    // target, so 45 reads 30/30 with a fill of 1.
    const Case cases[] = {
        {"in progress", 12, false, 1, "TXT_NO_20002", 0, "12/30", 0.4f},
        {"above the target shows the target", 45, false, 1, "TXT_NO_20001", 1, "30/30", 1.0f},
        {"claimed", 30, true, 1, "TXT_NO_20004", 2, "30/30", 1.0f},
        {"claimable in the dark skin", 30, false, 2, "TXT_NO_20001", 1, "30/30", 1.0f},
        {"claimed in the dark skin", 30, true, 2, "TXT_NO_20004", 2, "30/30", 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one fixture, so each starts from zero. Without this the second case
        // would count 12 + 45, and a claimed task would stay claimed for the next case.
        TaskData::GetInstance().Reset();
        TaskData::GetInstance().Add(100101, c.count, false);
        if (c.claim) {
            // Claims through the data, not by a tap, so this test covers only how a claimed row is
            // drawn. It comes after Add because the count must have reached the target of 30.
            ASSERT_TRUE(TaskData::GetInstance().Finish(100101));
        }
        GM::GetInstance().SetLocalSkinID(c.skin);
        page = &open("Prefabs/task");
        engine::Node& r = row(100101);
        EXPECT_EQ(keyAt(r, "btn_task_100101/txt"), c.label);
        EXPECT_EQ(colorAt(r, "btn_task_100101"), MetaColors::StateButtons(c.skin)[c.colour]);
        EXPECT_EQ(r.find("txt_progress")->get<engine::Text>()->text(), c.progress);
        EXPECT_FLOAT_EQ(r.find("img_pregress")->get<engine::Image>()->fillAmount(), c.fill);
        page->destroy();
        frames(1);
    }
}

TEST_F(TaskPageTest, ClaimPaysOnceInOneSavedStateAndASecondTapSaysClaimed) {
    TaskData::GetInstance().Add(100105, 3, false);  // three videos: claimable, 100 diamonds
    page = &open("Prefabs/task");
    // The payment and the claimed status have to be saved together. If the diamonds were saved
    // first, a stop in between would let the task be claimed again.
    expectOneSavedState(store, [&] { tap("btn_task_100105"); });
    EXPECT_EQ(diamonds(), 100);
    EXPECT_EQ(TaskData::GetInstance().Get(100105).status, TaskData::TASK_STATUS_RECEIVED);
    EXPECT_EQ(keyAt(row(100105), "btn_task_100105/txt"), "TXT_NO_20004");

    // The row is still there and can be tapped, but a claimed task only answers with the toast:
    // the purse stays at 100, not 200.
    tap("btn_task_100105");
    EXPECT_EQ(diamonds(), 100);
    EXPECT_EQ(textOf("toast"), Language::GetInstance().GetText("TXT_NO_50006"));
}

TEST_F(TaskPageTest, TaskInProgressSendsThePlayerToPlay) {
    int toList = 0;
    // Nothing was counted for task 100102, so its button raises this event in place of a payment.
    // The counter also shows that one tap raises it just once.
    GlobalEventHandle::DoClickBottom.add([&] { ++toList; });
    page = &open("Prefabs/task");
    tap("btn_task_100102");
    EXPECT_EQ(toList, 1);
    EXPECT_EQ(diamonds(), 0);
}

TEST_F(TaskPageTest, ProgressCountedWhileShownAndTheDayChangeReachTheRows) {
    page = &open("Prefabs/task");
    // The page is already open and no frame runs before the label is read, so the row has to
    // update as part of this call.
    TaskData::GetInstance().Add(100101, 30, false);
    EXPECT_EQ(keyAt(row(100101), "btn_task_100101/txt"), "TXT_NO_20001");
    TaskData::GetInstance().Reset();  // the day change restarts every task, then tells the page
    // Sent after the reset, so that a row refreshed by it reads a count of 0 and goes from
    // claimable back to in progress. Sent first, it would show the old 30 again.
    GlobalTimer::GetInstance().RefreshHandle.emit();
    EXPECT_EQ(keyAt(row(100101), "btn_task_100101/txt"), "TXT_NO_20002");
    EXPECT_EQ(row(100101).find("txt_progress")->get<engine::Text>()->text(), "0/30");
}

}  // namespace
}  // namespace td::test

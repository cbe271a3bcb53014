// The dialog stack, the back-key rule, confirmations, the pause window and toasts.
#include <functional>

#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "engine/scene/TextMeasure.h"
#include "shell/LevelUp.h"
#include "ui/Confirm.h"
#include "ui/DialogManager.h"
#include "ui/Pause.h"
#include "ui/ToastManager.h"
#include "ui/Utils.h"
#include "unit/game/shell/ShellFixture.h"

namespace td::test {
namespace {

// Puts a dialog manager, a toast manager and an advert manager under the scene root, so the static
// calls of Utils and ToastManager have live objects to work on. The tests then open windows,
// answer them by back key, tap or direct handler call, and advance time with frames() or
// seconds(). Nodes that may close are watched through a NodeHandle, since a plain pointer cannot
// tell that its node has gone.
class DialogStackTest : public ShellFixture {
protected:
    DialogStackTest() {
        engine::Node& dialogs = root().addChild("dialogs");
        dm = &dialogs.add<DialogManager>();
        dm->m_parent = dialogs.handle();
        engine::Node& toasts = root().addChild("toasts");
        toasts.add<ToastManager>().m_parent = toasts.handle();
        root().addChild(AdsManager::kObjectName).add<AdsManager>();
    }

    // Create only builds the dialog; show puts it on the stack. Tests that must set a dialog up
    // between the two steps, such as choosing its type, make both calls themselves.
    engine::Node& open(bool ignoreBack) {
        engine::Node* obj = dm->Create("Prefabs/confirm");
        EXPECT_NE(obj, nullptr);
        dm->show(*obj, ignoreBack);
        return *obj;
    }

    // Not owned: the component belongs to its node in the scene, which the base fixture destroys
    // after this class is gone.
    DialogManager* dm = nullptr;
};

// Each back press does one thing: the first closes the upper dialog, the second the lower, and
// only the third, on an empty stack, runs the action. No frame passes between a press and its
// checks, so a closed dialog's handle must turn invalid at once.
TEST_F(DialogStackTest, BackClosesTopDialogFirstThenRunsTheScreenAction) {
    engine::NodeHandle lower = open(false).handle();
    engine::NodeHandle upper = open(false).handle();
    int actions = 0;
    auto action = [&] { ++actions; };
    Utils::AndroidBack(action);
    EXPECT_FALSE(upper.valid());
    EXPECT_TRUE(lower.valid());
    Utils::AndroidBack(action);
    EXPECT_FALSE(lower.valid());
    EXPECT_EQ(actions, 0);
    Utils::AndroidBack(action);
    EXPECT_EQ(actions, 1);
}

TEST_F(DialogStackTest, DialogThatIgnoresBackStaysButOneAboveItCloses) {
    engine::NodeHandle result = open(true).handle();
    Utils::AndroidBack(nullptr);
    EXPECT_TRUE(result.valid());
    engine::NodeHandle above = open(false).handle();
    Utils::AndroidBack(nullptr);
    EXPECT_FALSE(above.valid());
    EXPECT_TRUE(result.valid());
    EXPECT_TRUE(dm->IsShow());
}

// The callback reports a close that happened, so with nothing to close it must stay silent.
TEST_F(DialogStackTest, CloseOnEmptyStackRunsNoCallback) {
    bool ran = false;
    dm->Close([&] { ran = true; });
    EXPECT_FALSE(ran);
}

// The scale is 0.5 straight after show, before any frame. Twelve frames (0.2 s) later it has
// overshot to about 1.1, and after twelve more it rests at 1.
TEST_F(DialogStackTest, ShowPopsTheDialogInFromHalfSize) {
    engine::Node& obj = open(false);
    EXPECT_FLOAT_EQ(obj.scale().x, 0.5f);
    seconds(0.2f);
    EXPECT_NEAR(obj.scale().x, 1.1f, 0.02f);
    seconds(0.2f);
    EXPECT_NEAR(obj.scale().x, 1.0f, 0.001f);
}

TEST_F(DialogStackTest, ConfirmClosesBeforeItsHandlerAndThenAsksForAnInterstitial) {
    bool closedFirst = false;
    // Starts at -1 so that a handler that never ran fails the check for 0 below.
    int adsDuringHandler = -1;
    Utils::ShowConfirmOrCancel(
        [&] {
            closedFirst = !dm->IsShow();
            adsDuringHandler = host.callCount("OnInsertScreen");
        },
        nullptr, "TXT_NO_50052", true);
    frames(20);
    tap("m_btn_ok");
    EXPECT_TRUE(closedFirst);
    EXPECT_EQ(adsDuringHandler, 0);
    EXPECT_EQ(host.callCount("OnInsertScreen"), 1);
}

// The type decides which of four buttons are active. OK shows m_btn_confirm alone, not m_btn_ok,
// and VEDIO2 shows the same pair as OkAndCancel.
TEST_F(DialogStackTest, ConfirmTypeChoosesItsButtons) {
    struct Case {
        ConfirmType type;
        bool ok, cancel, confirm, video;
    };
    for (const Case& c : {Case{ConfirmType::OK, false, false, true, false},
                          Case{ConfirmType::OkAndCancel, true, true, false, false},
                          Case{ConfirmType::VEDIO, false, true, false, true},
                          Case{ConfirmType::VEDIO2, true, true, false, false}}) {
        engine::Node* obj = dm->Create("Prefabs/confirm");
        obj->get<Confirm>()->SetType(c.type);
        dm->show(*obj, false);
        frames(1);
        auto shown = [&](const char* name) { return obj->find(name)->activeSelf(); };
        EXPECT_EQ(shown("m_btn_ok"), c.ok) << static_cast<int>(c.type);
        EXPECT_EQ(shown("m_btn_cancel"), c.cancel) << static_cast<int>(c.type);
        EXPECT_EQ(shown("m_btn_confirm"), c.confirm) << static_cast<int>(c.type);
        EXPECT_EQ(shown("m_btn_vedio"), c.video) << static_cast<int>(c.type);
        // Empties the stack so the next type starts without a dialog beneath it.
        dm->Close(nullptr);
    }
}

// The order is the reverse of a confirmation: the handler still finds the window open, and it
// closes afterwards. A button with a null handler leaves the window up, so Refresh and Continue
// change nothing here while Home closes it.
TEST_F(DialogStackTest, PauseRunsItsHandlerBeforeClosingAndIgnoresMissingOnes) {
    bool openDuringHandler = false;
    Pause* p = Utils::ShowPause(999, [&] { openDuringHandler = dm->IsShow(); }, nullptr, nullptr);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(textOf("m_lb_score_value"), "999");
    p->OnClickRefresh();  // no handler: stays open
    p->OnClickContinue();
    EXPECT_TRUE(dm->IsShow());
    p->OnClickHome();
    EXPECT_TRUE(openDuringHandler);
    EXPECT_FALSE(dm->IsShow());
    Utils::ShowPause(1000, nullptr, nullptr, nullptr);
    EXPECT_EQ(textOf("m_lb_score_value"), "1,000");
}

// A dialog's own button closed the top dialog, whichever it was: with a
// window opened over it meanwhile (the new-day window over a running advert)
// that window went and the dialog stayed, its button dead.
TEST_F(DialogStackTest, DialogClosedByItsOwnButtonClosesItselfNotTheDialogAboveIt) {
    struct Case {
        const char* name;
        std::function<engine::Node*()> open;        // opens the dialog, returns it
        std::function<void(engine::Node&)> answer;  // presses its closing button
    };
    // Pause passes an empty lambda for the button under test because a null handler would keep it
    // open. The advert case presses nothing: its dialog closes when the countdown runs out within
    // five seconds.
    const Case cases[] = {
        {"confirm ok", [&] { Utils::ShowConfirm([] {}, "TXT_NO_50052", true); return dm->Top(); },
         [](engine::Node& n) { n.get<Confirm>()->OnClickOk(); }},
        {"confirm cancel", [&] { Utils::ShowConfirmOrCancel(nullptr, [] {}, "TXT_NO_50052", true); return dm->Top(); },
         [](engine::Node& n) { n.get<Confirm>()->OnClickCancel(); }},
        {"pause continue", [&] { return &Utils::ShowPause(5, nullptr, nullptr, [] {})->node(); },
         [](engine::Node& n) { n.get<Pause>()->OnClickContinue(); }},
        {"pause home", [&] { return &Utils::ShowPause(5, [] {}, nullptr, nullptr)->node(); },
         [](engine::Node& n) { n.get<Pause>()->OnClickHome(); }},
        {"advert countdown",
         [&] {
             host.setVideoAnswer(engine::DesktopHost::VideoAnswer::Simulate);
             AdsManager::instance->ShowVideo([] {});
             // The host's answers are delivered inside frames(), so the advert's dialog is looked
             // up only after one has run.
             frames(1);
             return dm->Top();
         },
         [&](engine::Node&) { seconds(5); }},
        {"level-up ok",
         [&] {
             engine::Node* n = dm->Create(LevelUp::kPrefab);
             n->get<LevelUp>()->Load(2);
             dm->show(*n, false);
             return n;
         },
         [](engine::Node& n) { n.get<LevelUp>()->OnClickOK(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Node* lower = c.open();
        ASSERT_NE(lower, nullptr);
        // Taken before the answer, because the node behind lower is expected to be gone
        // afterwards.
        const engine::NodeHandle lowerHandle = lower->handle();
        const engine::NodeHandle upper = open(false).handle();
        frames(20);
        c.answer(*lower);
        frames(1);
        EXPECT_FALSE(lowerHandle.valid());
        EXPECT_TRUE(upper.valid());
        // One dialog left is not enough, as closing the wrong one also leaves one; the next check
        // ties the survivor to upper.
        ASSERT_EQ(dm->m_childs.size(), 1u);
        EXPECT_EQ(dm->Top(), upper.get());
        dm->Close(nullptr);
        frames(1);
    }
}

// The list holds the newest toast first. A slot is the strip's height plus 10, so the newest
// stands one slot up and the older two.
TEST_F(DialogStackTest, ToastsStackUpwardsAndEachFadesAfterItsOwnTwoAndAHalfSeconds) {
    ToastManager::Show("first", false);
    frames(6);
    ToastManager::Show("second", false);
    seconds(0.3f);
    auto& list = ToastManager::GetInstance()->ToastList;
    ASSERT_EQ(list.size(), 2u);
    engine::Node* newer = list[0].get();
    engine::Node* older = list[1].get();
    const float slot = newer->find("image")->size().y + 10;
    EXPECT_NEAR(newer->position().y, slot, 0.5f);
    EXPECT_NEAR(older->position().y, 2 * slot, 0.5f);
    // The first toast is 0.1 + 0.3 + 2.05 = 2.45 s old after this wait and the second 2.35 s, so
    // both remain. Each further 0.1 s takes one past 2.5 s: first the older at 2.55 s, then the
    // newer.
    seconds(2.5f - 0.1f - 0.3f - 0.05f);
    EXPECT_EQ(list.size(), 2u);
    seconds(0.1f);
    EXPECT_EQ(list.size(), 1u);
    seconds(0.1f);
    EXPECT_TRUE(list.empty());
}

// A message of two lines kept the strip of one, its letters spilling over
// the strip's edges, and the toast above it would have sat on it: the strip
// now grows to the lines and the older toast stands 10 units above it.
TEST_F(DialogStackTest, ATwoLineToastGrowsToItsLinesAndTheOlderOneClearsIt) {
    engine::Renderer renderer{720, 1280};
    engine::TextRenderer texts(renderer.sdl(), renderer.fonts());
    // Measures with the real text renderer so that line breaks are those drawn. The function
    // refers to the local texts, so it is taken out again at the end of the test.
    engine::setTextMeasure([&](const engine::Text& t) {
        const engine::TextRenderer::Picture& pic = texts.render(t, 1.0f);
        return engine::TextExtent{pic.lines, static_cast<float>(pic.width), static_cast<float>(pic.height)};
    });
    ToastManager::Show("Short", false);
    frames(2);
    ToastManager::Show("A message long enough to need a second line in the strip of a toast", false);
    seconds(0.3f);
    auto& list = ToastManager::GetInstance()->ToastList;
    ASSERT_EQ(list.size(), 2u);
    engine::Node* strip = list[0].get()->find("image");
    engine::Node* label = list[0].get()->findDescendant("text");
    ASSERT_NE(label, nullptr);
    const engine::TextExtent extent = engine::measureText(*label->get<engine::Text>());
    EXPECT_EQ(extent.lines, 2);
    EXPECT_GE(strip->size().y, extent.height + 16);
    EXPECT_NEAR(list[1].get()->find("image")->size().y, 72, 0.5f);
    const engine::Rect newer = list[0].get()->worldRect(), older = list[1].get()->worldRect();
    // World y grows upwards and a rect's y is its lower edge, so the older toast's bottom is
    // compared with the newer one's top plus the gap of 10.
    EXPECT_NEAR(older.y, newer.y + newer.h + 10, 0.5f);
    engine::setTextMeasure({});
}

// Toasts stacking up over an open dialog covered its buttons (a few taps on
// a button the purse cannot pay for): older ones now go instead of rising
// over the dialog, and the newest always shows.
TEST_F(DialogStackTest, ToastsNeverRiseOverAnOpenDialog) {
    root().find("toasts")->setPosition({0, -560});  // where the services put them
    Utils::ShowPause(0, nullptr, nullptr, nullptr);
    seconds(0.5f);
    engine::Node* dialog = dm->Top();
    ASSERT_NE(dialog, nullptr);
    const float dialogBottom = dialog->worldPosition().y - dialog->size().y / 2;
    auto& list = ToastManager::GetInstance()->ToastList;
    // Five toasts 0.25 s apart take 1.25 s, well under the 2.5 s lifetime, so a toast missing from
    // the list was removed to keep clear of the dialog, not faded out.
    for (int i = 0; i < 5; ++i) {
        ToastManager::Show("toast " + std::to_string(i), false);
        seconds(0.25f);
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(list.front().get()->find("image/text")->get<engine::Text>()->text(), "toast " + std::to_string(i));
        for (const engine::NodeHandle& h : list) {
            engine::Node* toast = h.get();
            ASSERT_NE(toast, nullptr);
            EXPECT_LE(toast->worldRect().y + toast->worldRect().h, dialogBottom + 0.5f) << "after toast " << i;
        }
    }
    // Keeping only the newest toast would pass the checks above; at least two must still fit below
    // the dialog.
    EXPECT_GE(list.size(), 2u);
}

// Covers both sides of the first separator (999 and 1,000), a number needing two, and a negative
// one, whose sign stays in front and does not count as a digit.
TEST(FormatNumber, GroupsThousandsFromOneThousandOn) {
    struct Case {
        long long value;
        const char* text;
    };
    for (const Case& c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1,000"}, Case{12345, "12,345"},
                          Case{1234567, "1,234,567"}, Case{-1500, "-1,500"}}) {
        EXPECT_EQ(Utils::FormatNumber(c.value), c.text) << c.value;
    }
}

}  // namespace
}  // namespace td::test

/*
 * Drives a headless application frame by frame and checks what each frame does and in which order.
 * Input and host answers are queued between frames and take effect in the next step, with the
 * answers delivered before the behaviours' updates. A step also moves the game time and the driven
 * clock by its capped duration, and gathers the store's writes into one commit. Recorder notes
 * what reaches a behaviour, and in which frame, so that the tests can compare whole sequences.
 */
#include "engine/app/Application.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/app/AppServices.h"
#include "engine/core/Clock.h"
#include "engine/core/Services.h"
#include "engine/host/DesktopHost.h"
#include "engine/scene/Image.h"
#include "engine/scene/PointerEvents.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tween/Tween.h"
#include "unit/engine/app/HeadlessApp.h"

namespace engine {
namespace {

using AppTest = testing::HeadlessAppTest;

// Writes down what the frame loop hands a behaviour, with the frame number.
struct Recorder : Behaviour {
    // Optional: with null, only the durations and back frames are kept. The list belongs to the
    // test and has to outlive the frames that write to it.
    std::vector<std::string>* log = nullptr;
    std::vector<float> dts;
    std::vector<std::uint64_t> backFrames;
    // The frame number has already gone up when updates run, so the first step is noted as frame
    // 1.
    void update(float dt) override {
        Application& app = *Application::current();
        dts.push_back(dt);
        if (app.backReleased()) backFrames.push_back(app.frameCount());
        if (log) log->push_back("update " + std::to_string(app.frameCount()));
    }
    // Tagged with the same frame number as the updates, so one shared list shows both the order
    // and the frame of a delivery.
    void receiveMessage(std::string_view method, std::string_view arg) override {
        if (log) log->push_back(std::string(method) + "(" + std::string(arg) + ") " +
                                std::to_string(Application::current()->frameCount()));
    }
};

// The global services point at the objects the application itself owns, so code that goes through
// services() and code that goes through the app see the same store and clock.
TEST_F(AppTest, InstallsItselfAndTheServices) {
    EXPECT_EQ(Application::current(), &app());
    EXPECT_EQ(services().store, &app().appServices().store());
    EXPECT_EQ(services().clock, &app().appServices().clock());
    EXPECT_NE(services().host, nullptr);
    EXPECT_NE(services().audio, nullptr);
    EXPECT_TRUE(std::filesystem::exists(dataDir() / "prefs.sqlite3"));
    EXPECT_EQ(services().clock->now().formatDateTime(), "2024-03-05 10:00:00");
}

// The duration is clamped to between 0 and 0.1 s: 1/60 passes unchanged, 0.5 becomes 0.1 and -1
// becomes 0. The negative step still counts as a frame. The sum is about 0.117 s, too little to
// change the clock's text, which shows whole seconds; the 60 fixed frames then carry it past the
// next one.
TEST_F(AppTest, AFrameAdvancesTheGameByAtMostATenthOfASecond) {
    auto& rec = root().addChild("rec").add<Recorder>();
    app().step(1.0 / 60);
    app().step(0.5);
    app().step(-1);
    ASSERT_EQ(rec.dts.size(), 3u);
    EXPECT_FLOAT_EQ(rec.dts[0], 1.0f / 60);
    EXPECT_FLOAT_EQ(rec.dts[1], 0.1f);
    EXPECT_FLOAT_EQ(rec.dts[2], 0.0f);
    EXPECT_DOUBLE_EQ(app().gameTime(), 1.0 / 60 + 0.1);
    EXPECT_EQ(app().frameCount(), 3u);
    // The driven clock moves with the frames' (capped) durations.
    EXPECT_EQ(services().clock->now().formatDateTime(), "2024-03-05 10:00:00");
    for (int i = 0; i < 60; ++i) app().fixedFrame();
    EXPECT_EQ(services().clock->now().formatDateTime(), "2024-03-05 10:00:01");
}

TEST_F(AppTest, HostAnswersArriveBetweenFramesBeforeTheUpdates) {
    std::vector<std::string> log;
    root().addChild("AdsManager").add<Recorder>().log = &log;
    app().step(Application::kFixedStep);
    app().appServices().host().post({"AdsManager", "OnJavaBack", ""});
    app().appServices().host().post({"nobody", "OnJavaBack", ""});  // no such object: dropped
    app().appServices().host().post({"AdsManager", "OnJavaMassage", "{\"IsOn\":true}"});
    // Posting only queues: after three posts the log still ends with the first frame's update. The
    // next step hands over the answers in the order they were posted, and the one for the unknown
    // object doesn't hold up the one behind it.
    EXPECT_EQ(log, (std::vector<std::string>{"update 1"}));
    app().step(Application::kFixedStep);
    EXPECT_EQ(log, (std::vector<std::string>{"update 1", "OnJavaBack() 2", "OnJavaMassage({\"IsOn\":true}) 2",
                                             "update 2"}));
    EXPECT_FALSE(app().appServices().host().hasPending());
}

// The release counts, not the press, and it is gone again in the third step, where nothing was
// queued. A behaviour that polls backReleased() in its update therefore reacts once to each press
// of the key.
TEST_F(AppTest, BackKeyReleaseIsSeenInExactlyOneFrame) {
    auto& rec = root().addChild("rec").add<Recorder>();
    app().input().queueKey(kBackKeyCode, true);
    app().step(Application::kFixedStep);  // frame 1: pressed only
    app().input().queueKey(kBackKeyCode, false);
    app().step(Application::kFixedStep);  // frame 2: released
    app().step(Application::kFixedStep);
    EXPECT_EQ(rec.backFrames, (std::vector<std::uint64_t>{2}));
}

TEST_F(AppTest, OnlyOneTouchAtATime) {
    Node& pad = root().addChild("pad");
    pad.setSize({400, 400});
    pad.add<Image>();
    auto& events = pad.add<PointerEvents>();
    int downs = 0, ups = 0;
    events.onDown.add([&](const PointerEvent&) { ++downs; });
    events.onUp.add([&](const PointerEvent&) { ++ups; });
    // Both downs come before either up, so the first touch is still held when the second arrives.
    // The second down and the up left over at the end are ignored, which leaves one of each.
    app().input().queuePointer(PointerPhase::Down, 0, 0);
    app().input().queuePointer(PointerPhase::Down, 10, 10);  // a second finger
    app().input().queuePointer(PointerPhase::Up, 0, 0);
    app().input().queuePointer(PointerPhase::Up, 10, 10);
    app().step(Application::kFixedStep);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
}

// A frame whose touch, behaviour and tween each saved something made three
// commits: a kill between them kept part of the frame's step.
TEST_F(AppTest, FrameOfSeveralWritesWasSeveralCommits) {
    KeyValueStore& store = app().appServices().store();
    struct Writer : Behaviour {
        int frame = 0;
        // Writes a new value in every frame, so the second step has something to commit as well.
        void update(float) override { services().store->setInt("update", ++frame); }
    };
    root().addChild("writer").add<Writer>();
    Node& pad = root().addChild("pad");
    pad.setSize({400, 400});
    pad.add<Image>();
    pad.add<PointerEvents>().onDown.add([](const PointerEvent&) { services().store->setInt("touch", 1); });
    // With a delay of 0 the call runs within the first step. Its own batch closes when the lambda
    // returns, while the frame's batch is still open, so closing it must not commit.
    tween::delayedCall(0, [] {
        auto batch = services().store->batch();  // a step's own batch joins the frame's
        services().store->setInt("tween", 1);
        services().store->setInt("tween2", 2);
    });
    app().input().queuePointer(PointerPhase::Down, 0, 0);
    // Taken after the setup, so that only commits made by the steps are counted.
    const std::uint64_t before = store.commits();
    app().step(Application::kFixedStep);
    // Four writes from three sources end in a single commit. The dump below shows that none of
    // them was lost on the way.
    EXPECT_EQ(store.commits() - before, 1u);
    EXPECT_EQ(store.dump(), nlohmann::json({{"touch", 1}, {"update", 1}, {"tween", 1}, {"tween2", 2}}));
    app().step(Application::kFixedStep);
    // Only the writer is left to save in this frame: one more commit, two in all.
    EXPECT_EQ(store.commits() - before, 2u);
}

// Eight calls give five notifications, because a call that doesn't change the state is silent: the
// resume before any pause, the second pause and the second quit. Pause and focus are tracked
// apart, so resume doesn't report focus by itself. The blur shows that the app starts out focused.
TEST_F(AppTest, LifecycleNotificationsFireOncePerChange) {
    std::vector<std::string> log;
    app().onPause.add([&] { log.push_back("pause"); });
    app().onResume.add([&] { log.push_back("resume"); });
    app().onFocus.add([&](bool f) { log.push_back(f ? "focus" : "blur"); });
    app().onQuit.add([&] { log.push_back("quit"); });
    app().resume();  // not paused: nothing
    app().pause();
    app().pause();
    app().setFocus(false);
    app().resume();
    app().setFocus(true);
    app().quit();
    app().quit();
    EXPECT_EQ(log, (std::vector<std::string>{"pause", "blur", "resume", "focus", "quit"}));
    EXPECT_TRUE(app().quitting());
}

}  // namespace
}  // namespace engine

// Every call of the advert manager and the SDK helpers through the JNI host
// into the reference host's Java classes, and every answer back from Java
// threads, delivered between frames: the game's side of the host bridge
// end to end on a real Java VM.
#include <thread>

#include "engine/core/Platform.h"
#include "engine/scene/Node.h"
#include "jvm/JvmFixture.h"
#include "platform/AdsManager.h"
#include "platform/AdsUtil.h"
#include "platform/FacebookUtil.h"
#include "platform/JavaInvokeCShape.h"
#include "shell/ShellServices.h"
#include "ui/ToastManager.h"
#include "ui/Utils.h"

namespace td::test {
namespace {

// A phone, for the calls the game makes only on one.
class Phone final : public engine::Platform {
public:
    int systemLanguage() const override { return 10; }
    engine::OsKind os() const override { return engine::OsKind::Android; }
    bool isMobile() const override { return true; }
    void openURL(std::string_view) override {}
    void vibrate() override {}
};

// Each test gets a new fixture with the shell services installed under its root. The two accessors
// dereference shared instances without a check, so they can be used only while those objects
// exist.
class HostRouteTest : public JvmFixture {
protected:
    HostRouteTest() { InstallShellServices(root()); }
    AdsManager& ads() { return *AdsManager::instance; }
    JavaInvokeCShape& sdk() { return *JavaInvokeCShape::m_instance; }
};

// Runs each advert manager operation by itself and compares what reached the Java services, and
// what was logged on the way, with its row in the table.
TEST_F(HostRouteTest, BridgeOperationsReachTheirHostMethods) {
    Phone phone;
    struct Row {
        const char* operation;
        std::function<void(AdsManager&)> call;
        const char* diagnostic;  // written before the call ("" for none)
        const char* asked;       // what the host's services were asked
        // Separates the two Vibrate rows, which make the same call: with the Phone platform the
        // host is asked for "vibrate 40", without it nothing is asked.
        bool onPhone = false;
    };
    const Row rows[] = {
        {"ShowBanner", [](AdsManager& a) { a.ShowBanner(); }, "Banner", "showBanner"},
        {"CloseBanner", [](AdsManager& a) { a.CloseBanner(); }, "", "closeBanner"},
        {"ShowNative", [](AdsManager& a) { a.ShowNative(); }, "原生！", "showNative"},
        {"CloseNative", [](AdsManager& a) { a.CloseNative(); }, "", "closeNative"},
        {"ShowInsertVideo", [](AdsManager& a) { a.ShowInsertVideo(); }, "InsertVideo", "showInterstitial"},
        {"LoadVideo", [](AdsManager& a) { a.LoadVideo(); }, "", "loadRewarded"},
        {"ShowVideo", [](AdsManager& a) { a.ShowVideo(nullptr); }, "Video", "showRewarded"},
        {"Appraise", [](AdsManager& a) { a.Appraise(); }, "", "rate"},
        {"More", [](AdsManager& a) { a.More("com.tesseldrop.games"); }, "", "openMore com.tesseldrop.games"},
        {"SendUserAgree", [](AdsManager& a) { a.SendUserAgree(); }, "", "userAgreed"},
        {"requestPermission", [](AdsManager& a) { a.requestPermission(); }, "", "requestPermission"},
        {"Vibrate on a phone", [](AdsManager& a) { a.Vibrate(40); }, "", "vibrate 40", true},
        {"Vibrate elsewhere", [](AdsManager& a) { a.Vibrate(40); }, "", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.operation);
        engine::services().platform = r.onPhone ? &phone : nullptr;
        // Earlier rows may have logged matching text, so the check below is on the growth by one
        // line, not on the total.
        const std::size_t before = logLines(r.diagnostic).size();
        r.call(ads());
        // Each row expects its own request alone, so this relies on journal() giving only what was
        // asked since it was last read.
        EXPECT_EQ(journal(), r.asked);
        if (*r.diagnostic) {
            EXPECT_EQ(logLines(r.diagnostic).size(), before + 1);
        }
    }
    // phone is a local of this test, so the services must let go of its address before it is
    // destroyed.
    engine::services().platform = nullptr;
    // The ShowVideo row started a video, so this gives its answer time to arrive inside the test.
    settle();
}

TEST_F(HostRouteTest, ChannelIsTheHostsStringAndEmptyWhenItHasNone) {
    EXPECT_EQ(ads().GetChannel(), "reference");
    reference("com.tesseldrop.host.PlainDevice", "setChannel", {std::string("store-ü")});
    EXPECT_EQ(ads().GetChannel(), "store-ü");
    // The length is given because the text holds a NUL byte, where a plain C string would end: 4
    // bytes for the first character, 4 for the space and "nul", 1 for the NUL and 1 for the "l"
    // make 10. A character outside the 16-bit range and an embedded NUL are the two cases in which
    // JNI's modified UTF-8 differs from standard UTF-8.
    reference("com.tesseldrop.host.PlainDevice", "setChannel", {std::string("\xF0\x9F\x8E\xAE nul\0l", 10)});
    EXPECT_EQ(ads().GetChannel(), std::string("\xF0\x9F\x8E\xAE nul\0l", 10)) << "every character survives the trip";
}

TEST_F(HostRouteTest, VideoAnsweredFromAJavaThreadPaysOnceOnTheMainThreadBetweenFrames) {
    // Kept to compare with the thread the callback runs on, since the answer itself starts on a
    // Java thread.
    const std::thread::id mainThread = std::this_thread::get_id();
    int paid = 0;
    std::thread::id paidOn;
    ads().ShowVideo([&] {
        ++paid;
        paidOn = std::this_thread::get_id();
    });
    // Waits without running a frame, so the answer can be seen queued but not yet delivered. The
    // two-second limit turns a lost answer into a failed assertion instead of a hang.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!java.hasPending() && std::chrono::steady_clock::now() < end) std::this_thread::yield();
    ASSERT_TRUE(java.hasPending()) << "the answer arrives on the video's Java thread";
    EXPECT_EQ(paid, 0) << "an answer waits for the frame";
    // A single frame must be enough to deliver the queued answer, and the callback then runs
    // inside this call on the test's own thread.
    frames(1);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(paidOn, mainThread);
    // Leaves time for a second payment to show itself; without it the last check would only repeat
    // the one above.
    settle();
    EXPECT_EQ(paid, 1);
}

TEST_F(HostRouteTest, LaterRequestBeforeTheAnswerIsTheOnePaid) {
    // The first video is never answered, or answered as well (after the second request).
    for (const char* first : {"never", "earn"}) {
        SCOPED_TRACE(first);
        int a = 0, b = 0;
        simulated("endVideosWith", {std::string(first)});
        ads().ShowVideo([&] { ++a; });
        // The ending is switched between the two requests, so the first video can go unanswered
        // while the second is earned. In the "earn" round both are earned, and still only b may be
        // paid.
        simulated("endVideosWith", {std::string("earn")});
        ads().ShowVideo([&] { ++b; });
        EXPECT_TRUE(framesUntil([&] { return b > 0; }));
        // b is already paid here; the wait is for the other video's answer, which must raise
        // neither counter.
        settle();
        EXPECT_EQ(a, 0);
        EXPECT_EQ(b, 1);
    }
}

// The rewarded video pays once per request: an advert network that reports
// one video twice must not pay it twice.
TEST_F(HostRouteTest, HostReportingOneVideoTwicePaysItOnce) {
    int paid = 0;
    simulated("endVideosWith", {std::string("twice")});
    ads().ShowVideo([&] { ++paid; });
    EXPECT_TRUE(framesUntil([&] { return paid > 0; }));
    // The first report already ended the wait above, so the repeated one needs this time to arrive
    // before the count is checked.
    settle();
    EXPECT_EQ(paid, 1);
    // The host is still set to report twice, so the second request is tested against a repeat as
    // well: the total must be 2, not 3.
    ads().ShowVideo([&] { ++paid; });
    EXPECT_TRUE(framesUntil([&] { return paid > 1; })) << "the next request is paid again";
    settle();
    EXPECT_EQ(paid, 2);
}

// A video not watched pays nothing and shows no simulator; only a request
// with none ready says so, with a toast.
TEST_F(HostRouteTest, VideoNotWatchedPaysNothingAndShowsNothing) {
    struct Case {
        const char* name;
        const char* ending;
        bool ready;
    };
    // The last case would earn its reward if a video were ready, so only the missing video can
    // stop the payment. It also runs last because it leaves a toast behind, which the other cases
    // must not find.
    for (const Case& c : {Case{"abandoned", "abandon", true}, Case{"never answered", "never", true},
                          Case{"none ready", "earn", false}}) {
        SCOPED_TRACE(c.name);
        simulated("endVideosWith", {std::string(c.ending)});
        simulated("setReady", {c.ready});
        int paid = 0;
        ads().ShowVideo([&] { ++paid; });
        // There is no event to wait for when nothing should happen, so the test lets things settle
        // and then looks for side effects.
        settle();
        EXPECT_EQ(paid, 0);
        EXPECT_EQ(find("ADSimulator"), nullptr);
        // A missing ToastManager counts as no toast. The two sides match only if a toast is up
        // exactly when no video was ready.
        EXPECT_EQ(ToastManager::GetInstance() && !ToastManager::GetInstance()->ToastList.empty(), !c.ready);
    }
}

// Keeps a rewarded video open while three interstitials are shown, so an answer wrongly sent for
// one of them would show up as a payment or a completion.
TEST_F(HostRouteTest, InterstitialGetsNoAnswer) {
    int completed = 0;
    sdk().OnAdsComplateHandle = [&] { ++completed; };
    int paid = 0;
    // With "never" the rewarded video sends no answer of its own, so a payment could only come
    // from an interstitial.
    simulated("endVideosWith", {std::string("never")});
    ads().ShowVideo([&] { ++paid; });
    ads().ShowInsertVideo();
    // The result 1 is expected although the callback is never run: it does not report that the
    // advert was completed.
    EXPECT_EQ(AdsUtil::showInsertAds([&] { ++completed; }, nullptr), 1);
    EXPECT_EQ(AdsUtil::showInsertISAds([&] { ++completed; }, nullptr), 1);
    EXPECT_EQ(journal(), "showRewarded\nshowInterstitial\nshowInterstitial\nshowInterstitial");
    settle();
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(completed, 0);
}

TEST_F(HostRouteTest, ReadyTestsGiveTheHostsAnswer) {
    using Test = bool (*)();
    const std::pair<const char*, Test> tests[] = {
        {"isRewardAdsLoaded", AdsUtil::isRewardAdsLoaded},
        {"isRewardISAdsLoaded", AdsUtil::isRewardISAdsLoaded},
        {"isInsertAdsLoaded", AdsUtil::isInsertAdsLoaded},
        {"isInsertISAdsLoaded", AdsUtil::isInsertISAdsLoaded},
    };
    // Both values are tried because a function that returned a constant without asking the host
    // would pass one round.
    for (bool ready : {true, false}) {
        simulated("setReady", {ready});
        for (const auto& [name, test] : tests) EXPECT_EQ(test(), ready) << name;
    }
}

TEST_F(HostRouteTest, PreloadsReachTheFacebookHelper) {
    AdsUtil::LoadInsertAds();
    AdsUtil::LoadRewardAds();
    EXPECT_EQ(journal(), "loadInterstitial\nloadRewarded");
}

// Runs both SDKs' rewarded videos through both endings and expects exactly one of the two
// callbacks each time.
TEST_F(HostRouteTest, SdkVideoAnswersRunTheCallbacksOfTheLastShow) {
    using Show = int (*)(AdsUtil::Callback, AdsUtil::Callback);
    struct Case {
        const char* name;
        Show show;
        const char* ending;
        int done, cancelled;
    };
    const Case cases[] = {
        {"Facebook earned", AdsUtil::showRewardAds, "earn", 1, 0},
        {"Facebook abandoned", AdsUtil::showRewardAds, "abandon", 0, 1},
        {"IronSource earned", AdsUtil::showRewardISAds, "earn", 1, 0},
        {"IronSource abandoned", AdsUtil::showRewardISAds, "abandon", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        simulated("endVideosWith", {std::string(c.ending)});
        int done = 0, cancelled = 0;
        EXPECT_EQ(c.show([&] { ++done; }, [&] { ++cancelled; }), 1);
        // Waits for either callback, so running the wrong one shows up at once in the counts below
        // and not as a timeout.
        EXPECT_TRUE(framesUntil([&] { return done + cancelled > 0; }));
        settle();
        EXPECT_EQ(done, c.done);
        EXPECT_EQ(cancelled, c.cancelled);
    }
}

TEST_F(HostRouteTest, ShareIsAnsweredWithItsToastAndTheFinishCallback) {
    int shared = 0, cancelled = 0;
    EXPECT_EQ(FacebookUtil::Share([&] { ++shared; }, [&] { ++cancelled; }), 1);
    EXPECT_EQ(journal(), "share");
    EXPECT_TRUE(framesUntil([&] { return shared > 0; }));
    // Compared exactly, so the spelling here has to stay the same as the text the game shows.
    EXPECT_EQ(textOf("toast"), "share sucess");
    FacebookUtil::Share([&] { ++shared; }, nullptr);
    EXPECT_TRUE(framesUntil([&] { return shared > 1; })) << "each share is answered";
    settle();
    // Both shares raise the same counter, so exactly 2 also shows that the second answer did not
    // run the first callback again.
    EXPECT_EQ(shared, 2);
    EXPECT_EQ(cancelled, 0);
}

// A call the host cannot serve and an answer the game cannot take are logged
// once, however often they come, and change nothing: a video asked for
// before is still unpaid, the main screen's message receiver still armed,
// and the host still serves the next call.
TEST_F(HostRouteTest, FaultsAreLoggedOnceAndChangeNothing) {
    // One way to go wrong: cause provokes it and can be repeated, and logged is the text expected
    // in the log exactly once.
    struct Fault {
        const char* name;
        std::function<void()> cause;
        const char* logged;
    };
    // The text of the "not JSON" row is also the beginning of the "wrong type" row's text. It has
    // to come first, or a search by partial text would count both lines for it.
    const Fault faults[] = {
        {"a host method that throws",
         [this] {
             simulated("endVideosWith", {std::string("throw")});
             ads().ShowVideo(nullptr);
         },
         "host: com.tesseldrop.host.AndroidBridge.showRewardedVideo() threw java.lang.IllegalStateException: "
         "advert service not initialised"},
        {"a missing class",
         [] {
             // Starts as true so that a write would show: when the class is missing, the call
             // returns false and leaves the result as it was.
             bool ready = true;
             EXPECT_FALSE(Utils::CallAndroiSDKdFunc("UnityAdsHelper", "isRewardVedioAdLoaded", ready, {}));
             EXPECT_TRUE(ready);
         },
         "host: no class com.tesseldrop.sdk.UnityAdsHelper (java.lang.ClassNotFoundException"},
        {"a missing method",
         [] {
             // Here the class exists and only the method is missing, so the result is overwritten:
             // the 7 has to become 0, unlike the untouched value in the row above.
             int result = 7;
             Utils::CallAndroiSDKdFunc("IronsourceHelper", "share", result, {});
             EXPECT_EQ(result, 0);
         },
         "host: com.tesseldrop.sdk.IronsourceHelper has no method share()I"},
        {"arguments the method does not take",
         [] {
             std::monostate none;
             // The string argument becomes part of the signature that is looked up, so a method of
             // that name without parameters does not match.
             Utils::CallAndroiSDKdFunc("FacebookHelper", "loadRewardVedioAds", none, {std::string("now")});
         },
         "has no method loadRewardVedioAds(Ljava/lang/String;)V"},
        {"a null result",
         [this] {
             reference("HostScript", "dropChannel");
             // A null from Java reaches the game as an empty string.
             EXPECT_EQ(ads().GetChannel(), "");
         },
         "host: com.tesseldrop.host.AndroidBridge.getChannel() gave null"},
        {"an answer for an unknown object", [this] { hostSends("Nobody", "OnJavaBack", ""); },
         "host: no active object \"Nobody\" for OnJavaBack"},
        {"an answer the object does not have", [this] { hostSends("AdsManager", "OnJavaFront", ""); },
         "AdsManager: no host answer named OnJavaFront"},
        {"a message that is not JSON", [this] { hostSends("AdsManager", "OnJavaMassage", "{\"IsOn\":"); },
         "AdsManager: unreadable host message {\"IsOn\":"},
        {"a message of the wrong type",
         [this] { hostSends("AdsManager", "OnJavaMassage", "{\"IsOn\":\"no\"}"); },
         "AdsManager: unreadable host message {\"IsOn\":\"no\"}"},
        {"an answer without an object", [this] { reference("HostScript", "sendWithoutObject"); },
         "host: dropped an answer without an object or a method"},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.name);
        // Set anew for each fault, because the loop ends with "earn" and the first fault sets
        // "throw". The request made below then stays open, and a payment could only come from the
        // fault.
        simulated("endVideosWith", {std::string("never")});
        int paid = 0, messages = 0;
        ads().ShowVideo([&] { ++paid; });
        // Stands in for the main screen's receiver; it must be neither called nor cleared by a
        // fault.
        ads().onJavaMassageAction = [&](const JavaMassage&) { ++messages; };
        // The fault is caused twice, with frames after each so that queued answers are delivered,
        // yet the log may hold one line for it.
        for (int i = 0; i < 2; ++i) {
            f.cause();
            frames(2);
        }
        settle();
        EXPECT_EQ(logLines(f.logged).size(), 1u);
        EXPECT_EQ(paid, 0);
        EXPECT_EQ(messages, 0);
        EXPECT_TRUE(ads().onJavaMassageAction != nullptr);
        // Undoes the ending set for the fault, then shows that the host still answers a query and
        // pays a new request.
        simulated("endVideosWith", {std::string("earn")});
        simulated("setReady", {true});
        EXPECT_TRUE(AdsUtil::isRewardAdsLoaded()) << "the host still serves calls";
        ads().ShowVideo([&] { ++paid; });
        EXPECT_TRUE(framesUntil([&] { return paid > 0; }));
        // The receiver holds a reference to messages, which ends with this round of the loop, so
        // it must not stay installed.
        ads().onJavaMassageAction = nullptr;
        journal();
    }
}

// The main screen arms the advert manager's message receiver when it
// starts: the first host message after that shows or hides its "more"
// button; a message it cannot read is not that message.
class MainScreenHostTest : public JvmFixture {};

// Sends three messages in turn: an unreadable one that must leave the receiver armed, the first
// readable one that hides the button, and a later one that must no longer touch it.
TEST_F(MainScreenHostTest, FirstHostMessageAfterTheMainScreenStartsSetsTheMoreButton) {
    openMain();
    engine::Node* more = main->m_btn_more.get();
    ASSERT_NE(more, nullptr);
    // The button has to be visible at the start, or hiding it would prove nothing.
    ASSERT_TRUE(more->activeSelf());
    // This is not JSON, so although it seems to say false the button stays, and the next message
    // still counts as the first.
    hostSends("AdsManager", "OnJavaMassage", "IsOn=false");
    frames(1);
    EXPECT_TRUE(more->activeSelf());
    // Goes through the host's own bridge object instead of hostSends, so the message text is the
    // one the Java side builds itself.
    java.findClass("com.tesseldrop.host.AndroidBridge")->callObject("getInstance")->callVoid("reportMoreGames", {false});
    frames(1);
    EXPECT_FALSE(more->activeSelf());
    EXPECT_FALSE(AdsManager::instance->javaMassage.IsOn);
    // The opposite value is sent so the two effects can be told apart: javaMassage changes to true
    // while the button stays hidden.
    hostSends("AdsManager", "OnJavaMassage", "{\"IsOn\":true}");
    frames(1);
    EXPECT_FALSE(more->activeSelf()) << "a second message changes nothing";
    EXPECT_TRUE(AdsManager::instance->javaMassage.IsOn) << "but is kept as the last message";
}

}  // namespace
}  // namespace td::test

/*
 * Drives a DesktopHost as the game does, through class lookup, getInstance and calls by method
 * name, and compares the messages it queues with the expected ones. requestVideo starts a request
 * on one of two routes, the test may then finish or abandon it, and drain empties the queue so
 * that the next check sees only newer messages. Method names are compared as text, so their
 * spelling here has to match the host's exactly.
 */
#include "engine/host/DesktopHost.h"

#include <gtest/gtest.h>

#include "unit/engine/core/LogCapture.h"

namespace engine {
namespace {

using Route = DesktopHost::VideoRoute;
using Answer = DesktopHost::VideoAnswer;
using Messages = std::vector<HostMessage>;

Messages drain(Host& host) {
    Messages got;
    host.deliver([&](const HostMessage& m) { got.push_back(m); });
    return got;
}

// A failed class lookup comes back as a null instance, which a test can assert on.
HostObjectPtr instanceOf(Host& host, std::string_view className) {
    HostClassPtr cls = host.findClass(className);
    return cls ? cls->callObject("getInstance") : nullptr;
}

// Asks for a rewarded video the way the game does on each route.
void requestVideo(Host& host, Route route) {
    if (route == Route::Bridge) instanceOf(host, "com.tessel.drop.Bridge")->callVoid("showRewardedVideo");
    else instanceOf(host, "com.sdk.IronsourceHelper")->callInt("showRewardVideoAds");
}

// The bridge reward carries an empty argument. Only the SDK route has a cancel message.
const HostMessage kBridgeReward{"AdsManager", "OnJavaBack", ""};
const HostMessage kSdkReward{"JavaInvokeCShape", "OnAdsComplateCallback", "desktop"};
const HostMessage kSdkCancel{"JavaInvokeCShape", "OnAdsCancelCallback", "desktop"};

class DesktopHostTest : public ::testing::Test {
protected:
    // Declared before host, so it is built first and destroyed last, and also catches what the
    // host logs during its own construction and destruction.
    test::LogCapture log;
    DesktopHost host;
};

TEST_F(DesktopHostTest, ClassesGiveOneInstanceEach) {
    HostObjectPtr a = instanceOf(host, "com.tessel.drop.Bridge");
    ASSERT_NE(a, nullptr);
    HostClassPtr cls = host.findClass("com.tessel.drop.Bridge");
    EXPECT_EQ(cls->callObject("getInstance"), cls->callObject("getInstance"));
    EXPECT_EQ(cls->callInt("noSuchStatic"), 0);
}

TEST_F(DesktopHostTest, VideoRequestsAreAnsweredByTheSetMode) {
    struct Case {
        const char* name;
        bool ready;
        Answer answer;
        Route route;
        // What the queue must hold straight after the request, before the video is finished or
        // abandoned.
        Messages atRequest;
        Messages afterFinish;   // the simulator reports the video watched
        Messages afterAbandon;  // the simulator reports it closed early
    };
    // For "sdk simulate" the request queues nothing, finishing gives kSdkReward and abandoning
    // gives kSdkCancel; on the bridge route abandoning gives nothing. An unready video outweighs
    // the answer mode: "bridge no video" is set to Instant and still gets no message.
    const Case cases[] = {
        {"bridge instant", true, Answer::Instant, Route::Bridge, {kBridgeReward}, {}, {}},
        {"sdk instant", true, Answer::Instant, Route::Sdk, {kSdkReward}, {}, {}},
        {"bridge simulate", true, Answer::Simulate, Route::Bridge, {}, {kBridgeReward}, {}},
        {"sdk simulate", true, Answer::Simulate, Route::Sdk, {}, {kSdkReward}, {kSdkCancel}},
        {"bridge never", true, Answer::Never, Route::Bridge, {}, {}, {}},
        {"sdk never", true, Answer::Never, Route::Sdk, {}, {}, {}},
        {"bridge no video", false, Answer::Instant, Route::Bridge, {}, {}, {}},
        {"sdk no video", false, Answer::Simulate, Route::Sdk, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Finishing and abandoning each use up the pending request, so every row runs twice, each
        // time on a new host.
        for (bool finish : {true, false}) {
            DesktopHost h;
            h.setVideoReady(c.ready);
            h.setVideoAnswer(c.answer);
            std::vector<Route> simulated;
            h.onVideoRequest.add([&](Route r) { simulated.push_back(r); });
            requestVideo(h, c.route);
            EXPECT_EQ(drain(h), c.atRequest);
            // Only a ready video in Simulate mode fires onVideoRequest and stays pending. In the
            // other rows the finish or abandon below must queue nothing.
            const bool simulating = c.ready && c.answer == Answer::Simulate;
            EXPECT_EQ(simulated, simulating ? std::vector<Route>{c.route} : std::vector<Route>{});
            EXPECT_EQ(h.videoPending(), simulating);
            if (finish) h.finishVideo();
            else h.abandonVideo();
            EXPECT_EQ(drain(h), finish ? c.afterFinish : c.afterAbandon);
            EXPECT_FALSE(h.videoPending());
            h.finishVideo();  // nothing left to answer
            EXPECT_TRUE(drain(h).empty());
        }
    }
}

TEST_F(DesktopHostTest, ANewSimulatedRequestReplacesThePendingOne) {
    host.setVideoAnswer(Answer::Simulate);
    requestVideo(host, Route::Sdk);
    // This takes over the single pending place, so one finish yields the bridge reward alone and
    // the SDK request gets neither reward nor cancel.
    requestVideo(host, Route::Bridge);
    host.finishVideo();
    EXPECT_EQ(drain(host), Messages{kBridgeReward});
}

// No answer mode is set, so this also relies on a new host having a video ready and answering at
// once. Only the receiving object changes; method and argument stay the same.
TEST_F(DesktopHostTest, AnswersGoToTheConfiguredReceivers) {
    host.setBridgeReceiver("ads");
    host.setSdkReceiver("sdk");
    requestVideo(host, Route::Bridge);
    requestVideo(host, Route::Sdk);
    EXPECT_EQ(drain(host), (Messages{{"ads", "OnJavaBack", ""}, {"sdk", "OnAdsComplateCallback", "desktop"}}));
}

TEST_F(DesktopHostTest, HelperQueriesShareAndLoggedCalls) {
    HostObjectPtr sdk = instanceOf(host, "com.sdk.FacebookHelper");
    host.setVideoReady(false);
    EXPECT_FALSE(sdk->callBool("isRewardVedioAdLoaded"));
    host.setVideoReady(true);
    EXPECT_TRUE(sdk->callBool("isRewardVedioAdLoaded"));
    EXPECT_FALSE(sdk->callBool("isInsertAdLoaded"));

    // The return value is 0, and the outcome of the share arrives separately as a queued message.
    EXPECT_EQ(sdk->callInt("share"), 0);
    EXPECT_EQ(drain(host), (Messages{{"JavaInvokeCShape", "OnShareSuccess", "desktop"}}));

    HostObjectPtr bridge = instanceOf(host, "com.tessel.drop.Bridge");
    for (const char* m : {"OnInsertScreen", "ShowBanner", "CloseBanner", "OnLoadVideo"}) bridge->callVoid(m);
    bridge->callVoid("More", {HostArg{std::string("com.other.game")}});
    EXPECT_EQ(sdk->callInt("showInsertAds"), 0);
    EXPECT_TRUE(drain(host).empty());  // interstitials and banners are not answered
    EXPECT_EQ(host.callCount("OnInsertScreen"), 1);
    EXPECT_EQ(host.callCount("ShowBanner"), 1);
    // Calls are counted by method name, and the two queries above make 2.
    EXPECT_EQ(host.callCount("isRewardVedioAdLoaded"), 2);
    EXPECT_TRUE(log.contains("OnInsertScreen"));
    EXPECT_TRUE(log.contains("More(com.other.game)"));
    EXPECT_EQ(bridge->callString("getChannel"), "desktop");
}

TEST_F(DesktopHostTest, DriverWords) {
    EXPECT_TRUE(host.setVideoReady("none"));
    EXPECT_FALSE(host.videoReady());
    // A string literal would convert to bool as a non-null pointer, making "none" mean true.
    // Passing a literal and a std::string checks that both are read as words.
    EXPECT_TRUE(host.setVideoReady(std::string("ready")));
    EXPECT_TRUE(host.videoReady());
    // An unknown word returns false and leaves the earlier setting in place.
    EXPECT_FALSE(host.setVideoReady("maybe"));
    EXPECT_TRUE(host.videoReady());

    // "instant" comes last because the check after the loop expects the rejected word to leave
    // that mode set.
    const std::pair<const char*, Answer> words[] = {
        {"simulate", Answer::Simulate}, {"never", Answer::Never}, {"instant", Answer::Instant}};
    for (auto [word, answer] : words) {
        EXPECT_TRUE(host.setVideoAnswer(word));
        EXPECT_EQ(host.videoAnswer(), answer);
    }
    EXPECT_FALSE(host.setVideoAnswer("later"));
    EXPECT_EQ(host.videoAnswer(), Answer::Instant);
}

}  // namespace
}  // namespace engine

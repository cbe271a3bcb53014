// Rewarded videos through the advert manager and the desktop host, the
// advert simulator, host messages and the SDK helpers' answers.
#include "platform/AdsManager.h"

#include "engine/scene/Node.h"
#include "platform/AdsUtil.h"
#include "platform/FacebookUtil.h"
#include "platform/JavaInvokeCShape.h"
#include "ui/DialogManager.h"
#include "ui/ToastManager.h"
#include "unit/game/shell/ShellFixture.h"

namespace td::test {
namespace {

// Plays rewarded videos from request to answer on a scene holding just the managers they need. A
// test picks how the desktop host answers, asks for a video through the advert manager or the SDK
// helpers, then steps frames, since the answer comes on a later frame than the request. Counters
// captured by the callbacks show who was paid or cancelled and how often. The host's answer mode
// must be set before the request it is meant for.
class AdsManagerTest : public ShellFixture {
protected:
    AdsManagerTest() {
        // Each manager gets its own node as parent, so dialogs and toasts have a place in the
        // scene that find and tap can search.
        engine::Node& dialogs = root().addChild("dialogs");
        dialogs.add<DialogManager>().m_parent = dialogs.handle();
        engine::Node& toasts = root().addChild("toasts");
        toasts.add<ToastManager>().m_parent = toasts.handle();
        ads = &root().addChild(AdsManager::kObjectName).add<AdsManager>();
        sdk = &root().addChild(JavaInvokeCShape::kObjectName).add<JavaInvokeCShape>();
    }
    AdsManager* ads = nullptr;
    JavaInvokeCShape* sdk = nullptr;
};

TEST_F(AdsManagerTest, OnlyTheLatestRequestIsPaidAndOnlyOnce) {
    // With the host silent, the two direct OnJavaBack calls below are the sole answers, so the
    // counts depend on the manager alone.
    host.setVideoAnswer(engine::DesktopHost::VideoAnswer::Never);
    int a = 0, b = 0;
    ads->ShowVideo([&] { ++a; });
    ads->ShowVideo([&] { ++b; });
    ads->OnJavaBack();
    ads->OnJavaBack();  // a repeated answer must not pay the same video twice
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST_F(AdsManagerTest, InstantAnswerArrivesOnTheNextFrame) {
    int paid = 0;
    ads->ShowVideo([&] { ++paid; });
    // Still zero right after the request: the callback must not run inside ShowVideo itself.
    EXPECT_EQ(paid, 0);
    frames(1);
    EXPECT_EQ(paid, 1);
}

// A Watch button with no video ready did nothing at all: the player is now
// told, and nothing is paid.
TEST_F(AdsManagerTest, WatchWithNoVideoReadySaysSoAndPaysNothing) {
    host.setVideoReady(false);
    int paid = 0;
    ads->ShowVideo([&] { ++paid; });
    frames(10);
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(AdsUtil::isRewardAdsLoaded());
    // A reference to the live list, so the last check also proves that the successful second
    // request added no toast.
    const auto& toasts = ToastManager::GetInstance()->ToastList;
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts.front().get()->findDescendant("text")->get<engine::Text>()->text(),
              Language::GetInstance().GetText(AdsManager::kNoVideoText));
    host.setVideoReady(true);
    ads->ShowVideo([&] { ++paid; });
    frames(1);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(toasts.size(), 1u);
}

TEST_F(AdsManagerTest, SimulatorCountsDownFiveSecondsThenPays) {
    host.setVideoAnswer(engine::DesktopHost::VideoAnswer::Simulate);
    int paid = 0;
    ads->ShowVideo([&] { ++paid; });
    frames(1);
    ASSERT_NE(find("ADSimulator"), nullptr);
    EXPECT_EQ(textOf("m_timer"), "5");
    seconds(2.0f);
    EXPECT_EQ(textOf("m_timer"), "3");
    // About 4.9 of the five seconds have now passed, so nothing is paid yet; the next 0.2 crosses
    // the end.
    seconds(2.9f);
    EXPECT_EQ(paid, 0);
    seconds(0.2f);
    EXPECT_EQ(find("ADSimulator"), nullptr);
    EXPECT_EQ(paid, 1);
}

TEST_F(AdsManagerTest, SimulatorCloseButtonOrBackKeyAbandons) {
    host.setVideoAnswer(engine::DesktopHost::VideoAnswer::Simulate);
    int paid = 0;
    ads->ShowVideo([&] { ++paid; });
    frames(20);
    tap("btn_close");
    EXPECT_EQ(find("ADSimulator"), nullptr);
    EXPECT_FALSE(host.videoPending());

    ads->ShowVideo([&] { ++paid; });
    frames(20);
    DialogManager::GetInstance()->Close(nullptr);
    EXPECT_FALSE(host.videoPending());
    // Longer than the whole countdown: a timer surviving either close would have paid by now.
    seconds(6);
    EXPECT_EQ(paid, 0);
}

TEST_F(AdsManagerTest, HostMessageReachesItsReceiverOnce) {
    int calls = 0;
    bool isOn = true;
    ads->onJavaMassageAction = [&](const JavaMassage& m) {
        ++calls;
        isOn = m.IsOn;
    };
    // Text that fails to parse must leave the receiver in place, as the next message still has to
    // reach it.
    ads->OnJavaMassage("not json");
    EXPECT_EQ(calls, 0);
    ads->OnJavaMassage(R"({"IsOn": false})");
    // The receiver is already used up, so isOn keeps the first message's false while the manager's
    // own javaMassage takes the new true.
    ads->OnJavaMassage(R"({"IsOn": true})");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(isOn);
    EXPECT_TRUE(ads->javaMassage.IsOn);
}

TEST_F(AdsManagerTest, ShareAnswerShowsItsToastAndRunsTheFinishCallback) {
    int shared = 0;
    FacebookUtil::Share([&] { ++shared; }, nullptr);
    frames(1);
    EXPECT_EQ(shared, 1);
    ASSERT_EQ(ToastManager::GetInstance()->ToastList.size(), 1u);
    EXPECT_EQ(textOf("toast"), "share sucess");
}

TEST_F(AdsManagerTest, SdkVideoAnswersReachTheCallbacksOfTheLastShow) {
    int done = 0, cancelled = 0;
    AdsUtil::showRewardAds([&] { ++done; }, [&] { ++cancelled; });
    frames(1);
    EXPECT_EQ(done, 1);
    host.setVideoAnswer(engine::DesktopHost::VideoAnswer::Simulate);
    // Both shows share the counters: done staying at 1 proves that closing this one did not call
    // the earlier success callback again.
    AdsUtil::showRewardISAds([&] { ++done; }, [&] { ++cancelled; });
    frames(10);
    tap("btn_close");
    frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(cancelled, 1);
}

}  // namespace
}  // namespace td::test

#include "platform/AdsManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Services.h"
#include "engine/host/DesktopHost.h"
#include "engine/scene/Node.h"
#include "platform/AdsUtil.h"
#include "platform/HostSettings.h"
#include "ui/ToastManager.h"
#include "ui/Utils.h"

namespace td {

void AdsManager::awake() {
    if (instance && instance != this) {
        // Only one advert manager lives; a second screen copy removes itself.
        node().destroy();
        // Leaving before watchDesktopHost keeps a duplicate from subscribing, so one request opens
        // one simulator.
        return;
    }
    instance = this;
    watchDesktopHost();
}

void AdsManager::onDestroy() {
    // A duplicate removed by awake also ends here; it must not clear the pointer of the surviving
    // manager.
    if (instance != this) return;
    instance = nullptr;
    if (auto* desktop = dynamic_cast<engine::DesktopHost*>(engine::services().host)) {
        desktop->onVideoRequest.remove(videoRequestToken_);
    }
}

// The desktop host plays a video by asking the game to show its simulator.
void AdsManager::watchDesktopHost() {
    auto* desktop = dynamic_cast<engine::DesktopHost*>(engine::services().host);
    if (!desktop) return;
    videoRequestToken_ = desktop->onVideoRequest.add([](engine::DesktopHost::VideoRoute) {
        Utils::ShowWinAds(
            [] {
                // The host is looked up again when the video ends, since the one that asked may
                // have been replaced meanwhile.
                if (auto* h = dynamic_cast<engine::DesktopHost*>(engine::services().host)) h->finishVideo();
            },
            [] {
                if (auto* h = dynamic_cast<engine::DesktopHost*>(engine::services().host)) h->abandonVideo();
            });
    });
}

void AdsManager::ResetBridge() { _androidBridge.reset(); }

engine::HostObjectPtr AdsManager::getBridge() {
    if (_androidBridge) return _androidBridge;
    engine::Host* host = engine::services().host;
    if (!host) return nullptr;
    // A failed lookup leaves the cache empty, so the next request tries again.
    if (engine::HostClassPtr cls = host->findClass(HostSettings::Get().AndroidBridge))
        _androidBridge = cls->callObject("getInstance");
    return _androidBridge;
}

void AdsManager::call(std::string_view method, const engine::HostArgs& args) {
    // Without a bridge the request is dropped silently.
    if (engine::HostObjectPtr bridge = getBridge()) bridge->callVoid(method, args);
}

void AdsManager::receiveMessage(std::string_view method, std::string_view arg) {
    if (method == "OnJavaBack") OnJavaBack();
    else if (method == "OnJavaMassage") OnJavaMassage(arg);
    else engine::Log::once("AdsManager: no host answer named " + std::string(method));
}

void AdsManager::ShowBanner() {
    engine::Log::line("Banner");
    call("ShowBanner");
}
void AdsManager::CloseBanner() { call("CloseBanner"); }
void AdsManager::ShowNative() {
    engine::Log::line("原生！");
    call("ShowNative");
}
void AdsManager::CloseNative() { call("CloseNative"); }

void AdsManager::ShowInsertVideo() {
    engine::Log::line("InsertVideo");
    call("OnInsertScreen");
    // The desktop host has no advert to show; a short notice stands in for it.
    if (dynamic_cast<engine::DesktopHost*>(engine::services().host)) Utils::ShowInterstitialNotice();
}

void AdsManager::LoadVideo() { call("OnLoadVideo"); }

// A request with no video ready would go unanswered: the player is told so
// and a video is fetched for next time.
void AdsManager::ShowVideo(std::function<void()> onVideoShown) {
    engine::Log::line("Video");
    if (!VideoReady()) {
        ToastManager::Show(kNoVideoText, true);
        AdsUtil::LoadRewardAds();
        return;
    }
    _onVideoShown = std::move(onVideoShown);
    call("showRewardedVideo");
}

// Without the SDK helpers (iOS) readiness cannot be asked; the bridge is then asked for the video anyway.
bool AdsManager::VideoReady() {
    return !AdsUtil::HasHelpers() || AdsUtil::isRewardAdsLoaded() || AdsUtil::isRewardISAdsLoaded();
}

void AdsManager::Appraise() { call("Appraise"); }
void AdsManager::More(const std::string& packName) { call("More", {packName}); }

std::string AdsManager::GetChannel() {
    engine::HostObjectPtr bridge = getBridge();
    return bridge ? bridge->callString("getChannel") : std::string();
}

void AdsManager::SendUserAgree() { call("sendAgreed"); }
void AdsManager::requestPermission() { call("requestPermission"); }

void AdsManager::Vibrate(int Vibrate) {
    const engine::Platform* p = engine::services().platform;
    if (p && p->isMobile()) call("Vibrate", {Vibrate});
}

// One reward per request: the callback is taken before it runs, so a repeated
// answer from the host cannot pay the same video twice.
void AdsManager::OnJavaBack() {
    auto reward = std::move(_onVideoShown);
    // A moved-from std::function has an unspecified state; only this assignment makes it surely
    // empty. It comes before the run, so a reward that calls ShowVideo keeps its new callback.
    _onVideoShown = nullptr;
    if (reward) reward();
}

void AdsManager::OnJavaMassage(std::string_view msg) {
    try {
        auto json = nlohmann::json::parse(msg);
        // A missing IsOn reads as false; a wrong type or a non-object throws and leaves the old
        // value and the waiting action in place.
        javaMassage.IsOn = json.value("IsOn", false);
    } catch (const nlohmann::json::exception& e) {
        engine::Log::once("AdsManager: unreadable host message " + std::string(msg.substr(0, 200)) + ": " + e.what());
        return;
    }
    auto action = std::move(onJavaMassageAction);
    onJavaMassageAction = nullptr;
    if (action) action(javaMassage);
}

}  // namespace td

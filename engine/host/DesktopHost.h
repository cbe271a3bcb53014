#pragma once
// The host of desktop and headless runs. Every class name is found; its
// static "getInstance" gives an object that serves the advert bridge methods
// and the SDK helper methods the game calls:
//   bridge  "showRewardedVideo": a rewarded video; when earned the answer is
//           "OnJavaBack" (no argument) to the advert manager's object; an
//           abandoned or unavailable video gets no answer;
//   helpers "showRewardVideoAds": a rewarded video answered with
//           "OnAdsComplateCallback" (earned) or "OnAdsCancelCallback"
//           (abandoned) to the SDK receiver's object, argument the channel;
//           "isRewardVedioAdLoaded": whether a video is ready;
//           "share": answered at once with "OnShareSuccess", unless a
//           share sheet is set (the browser's, or a copied link there), which
//           answers through answerShare();
//   interstitials, banners and the remaining calls are only logged.
// Whether a video is ready and how a request is answered are set by the test
// driver ("host video ready|none", "host answer instant|simulate|never").
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/host/Host.h"

namespace engine {

class DesktopHost final : public Host {
public:
    enum class VideoAnswer { Instant, Simulate, Never };
    enum class VideoRoute { Bridge, Sdk };  // who asked: the advert bridge or an SDK helper

    static constexpr const char* kChannel = "desktop";
    static constexpr const char* kDefaultBridgeReceiver = "AdsManager";
    static constexpr const char* kDefaultSdkReceiver = "JavaInvokeCShape";

    DesktopHost();

    HostClassPtr findClass(std::string_view name) override;

    void setVideoReady(bool ready) { videoReady_ = ready; }
    bool videoReady() const { return videoReady_; }
    void setVideoAnswer(VideoAnswer answer) { answer_ = answer; }
    VideoAnswer videoAnswer() const { return answer_; }
    // "ready" / "none" and "instant" / "simulate" / "never"; false for another word.
    bool setVideoReady(std::string_view word);
    bool setVideoReady(const char* word) { return setVideoReady(std::string_view(word)); }  // not the bool one
    bool setVideoAnswer(std::string_view word);

    // Names of the screen objects that receive the answers.
    void setBridgeReceiver(std::string name) { bridgeReceiver_ = std::move(name); }
    void setSdkReceiver(std::string name) { sdkReceiver_ = std::move(name); }
    const std::string& bridgeReceiver() const { return bridgeReceiver_; }
    const std::string& sdkReceiver() const { return sdkReceiver_; }

    // Answer mode "simulate": a video request waits for the simulator the
    // game shows; it is announced here and ends with finishVideo() (reward
    // earned) or abandonVideo(). A new request replaces a pending one.
    Event<VideoRoute> onVideoRequest;
    bool videoPending() const { return pending_; }
    void finishVideo();
    void abandonVideo();

    // Where "share" goes instead of its immediate answer: the sheet answers
    // later with answerShare("OnShareSuccess") when the player shared, or
    // answerShare("OnShareCopied") when the link was copied instead.
    void setShareSheet(std::function<void()> sheet) { shareSheet_ = std::move(sheet); }
    void answerShare(std::string_view method);

    // How many times the game called this host method (any class).
    int callCount(std::string_view method) const;

    // Serves one call of the host object (used by the objects findClass gives).
    HostResult serve(std::string_view className, std::string_view method, const HostArgs& args);

private:
    void requestVideo(VideoRoute route);
    void answerVideo(VideoRoute route, bool earned);

    bool videoReady_ = true;
    VideoAnswer answer_ = VideoAnswer::Instant;
    std::string bridgeReceiver_ = kDefaultBridgeReceiver;
    std::string sdkReceiver_ = kDefaultSdkReceiver;
    bool pending_ = false;
    VideoRoute pendingRoute_ = VideoRoute::Bridge;
    std::map<std::string, int, std::less<>> calls_;
    std::function<void()> shareSheet_;
};

}  // namespace engine

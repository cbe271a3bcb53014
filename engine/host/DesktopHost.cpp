/*
 * Plays the host application by serving method calls by name and posting answers to the Host
 * queue. findClass gives a class whose getInstance object forwards calls to serve, which counts,
 * logs and dispatches them. A video request passes through requestVideo, which answers at once,
 * waits for finishVideo or abandonVideo, or stays silent; answerVideo picks the receiver and
 * method by the route that asked. Classes and objects hold a reference to the host, so it must
 * outlive them.
 */
#include "engine/host/DesktopHost.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

class DesktopObject final : public HostObject {
public:
    DesktopObject(DesktopHost& host, std::string className) : host_(host), class_(std::move(className)) {}
    HostResult invoke(std::string_view method, const HostArgs& args, HostType type) override {
        HostResult r = host_.serve(class_, method, args);
        // serve returns monostate where it has no value to give; the caller's type then decides
        // the result, for example false for Bool.
        return std::holds_alternative<std::monostate>(r) ? emptyResult(type) : r;
    }

private:
    DesktopHost& host_;
    std::string class_;
};

class DesktopClass final : public HostClass {
public:
    DesktopClass(DesktopHost& host, std::string name) : host_(host), name_(std::move(name)) {}
    HostResult invoke(std::string_view method, const HostArgs&, HostType type) override {
        // Every class of the desktop host is a singleton reached by getInstance.
        if (method == "getInstance") {
            // Made on the first request and then shared, so repeated getInstance calls on one
            // class handle give the same object.
            if (!instance_) instance_ = std::make_shared<DesktopObject>(host_, name_);
            return instance_;
        }
        Log::line("host: " + name_ + " has no static method " + std::string(method));
        return emptyResult(type);
    }

private:
    DesktopHost& host_;
    std::string name_;
    HostObjectPtr instance_;
};

}  // namespace

DesktopHost::DesktopHost() = default;

HostClassPtr DesktopHost::findClass(std::string_view name) {
    return std::make_shared<DesktopClass>(*this, std::string(name));
}

bool DesktopHost::setVideoReady(std::string_view word) {
    // An unknown word is rejected before the state changes.
    if (word != "ready" && word != "none") return false;
    videoReady_ = word == "ready";
    return true;
}

bool DesktopHost::setVideoAnswer(std::string_view word) {
    if (word == "instant") answer_ = VideoAnswer::Instant;
    else if (word == "simulate") answer_ = VideoAnswer::Simulate;
    else if (word == "never") answer_ = VideoAnswer::Never;
    else return false;
    return true;
}

int DesktopHost::callCount(std::string_view method) const {
    auto it = calls_.find(method);
    return it == calls_.end() ? 0 : it->second;
}

HostResult DesktopHost::serve(std::string_view className, std::string_view method, const HostArgs& args) {
    // Counted before dispatch, so methods with no branch below count as well; the class name plays
    // no part.
    ++calls_[std::string(method)];
    std::string line = "host: " + std::string(className) + "." + std::string(method) + "(";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i) line += ", ";
        std::visit([&](const auto& a) {
            // Booleans go through to_string like integers and are logged as 1 or 0.
            if constexpr (std::is_same_v<std::decay_t<decltype(a)>, std::string>) line += a;
            else line += std::to_string(a);
        }, args[i]);
    }
    Log::line(line + ")");
    if (method == "showRewardedVideo") {
        requestVideo(VideoRoute::Bridge);
        return {};
    }
    if (method == "showRewardVideoAds") {
        requestVideo(VideoRoute::Sdk);
        return 0;
    }
    if (method == "isRewardVedioAdLoaded") return videoReady_;
    if (method == "isInsertAdLoaded") return false;
    if (method == "showInsertAds") return 0;
    if (method == "share") {
        if (shareSheet_) shareSheet_();
        else answerShare("OnShareSuccess");
        return 0;
    }
    if (method == "getChannel") return std::string(kChannel);
    return {};
}

void DesktopHost::answerShare(std::string_view method) { post({sdkReceiver_, std::string(method), kChannel}); }

void DesktopHost::requestVideo(VideoRoute route) {
    if (!videoReady_) {
        Log::line("host: no rewarded video is ready");
        return;
    }
    switch (answer_) {
    case VideoAnswer::Instant: answerVideo(route, true); break;
    case VideoAnswer::Simulate:
        Log::line("host: rewarded video handed to the simulator");
        // Set before the event is raised because handlers run synchronously and may call
        // finishVideo at once, which does nothing unless a video is pending.
        pending_ = true;
        pendingRoute_ = route;
        onVideoRequest(route);
        break;
    case VideoAnswer::Never: Log::line("host: rewarded video left unanswered"); break;
    }
}

void DesktopHost::finishVideo() {
    if (!pending_) return;
    // Clearing the flag gives one request at most one answer: a second finish, or an abandon after
    // it, returns above.
    pending_ = false;
    answerVideo(pendingRoute_, true);
}

void DesktopHost::abandonVideo() {
    if (!pending_) return;
    pending_ = false;
    answerVideo(pendingRoute_, false);
}

// The bridge answers only an earned reward; the SDK helpers answer both ways.
void DesktopHost::answerVideo(VideoRoute route, bool earned) {
    Log::line(earned ? "host: rewarded video watched" : "host: rewarded video abandoned");
    if (route == VideoRoute::Bridge) {
        if (earned) post({bridgeReceiver_, "OnJavaBack", ""});
        return;
    }
    post({sdkReceiver_, earned ? "OnAdsComplateCallback" : "OnAdsCancelCallback", kChannel});
}

}  // namespace engine

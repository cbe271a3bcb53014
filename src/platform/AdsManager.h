#pragma once
// The route of every rewarded video and interstitial: one host bridge object
// ("getInstance" of the class named by the setting AndroidBridge, see
// HostSettings.h), asked for adverts, and the receiver of its answers
// ("OnJavaBack", "OnJavaMassage"). An answer it does not know, or a message
// that is not a JavaMassage, is logged once and changes nothing.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/host/HostCall.h"
#include "engine/scene/Behaviour.h"

namespace td {

struct JavaMassage {
    bool IsOn = false;
};

class AdsManager : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "AdsManager";
    static inline AdsManager* instance = nullptr;

    void awake() override;
    void onDestroy() override;
    void receiveMessage(std::string_view method, std::string_view arg) override;

    void ShowBanner();
    void CloseBanner();
    void ShowNative();
    void CloseNative();
    void ShowInsertVideo();
    void LoadVideo();
    // A rewarded video; onVideoShown runs once it has been watched. With no
    // video ready a toast says so and nothing else happens.
    void ShowVideo(std::function<void()> onVideoShown);
    static bool VideoReady();
    static constexpr const char* kNoVideoText = "TXT_NO_50056";
    void Appraise();
    void More(const std::string& packName);
    std::string GetChannel();
    void SendUserAgree();
    void requestPermission();
    void Vibrate(int Vibrate);

    // Host answers.
    void OnJavaBack();
    void OnJavaMassage(std::string_view msg);

    JavaMassage javaMassage;
    std::function<void(const JavaMassage&)> onJavaMassageAction;

    // Forgets the kept bridge object (a new host was installed: tests).
    static void ResetBridge();

private:
    static engine::HostObjectPtr getBridge();
    static void call(std::string_view method, const engine::HostArgs& args = {});
    void watchDesktopHost();

    std::function<void()> _onVideoShown;
    engine::EventToken videoRequestToken_ = 0;
    static inline engine::HostObjectPtr _androidBridge;
};

}  // namespace td

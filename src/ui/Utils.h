#pragma once
// Static helpers of the dialog kit: the standard dialogs (confirmations, the
// pause window, the sign-in window, the advert simulator), the back-key rule,
// quitting, number formats, and calls into the host's SDK helper classes.
// The helpers that reach the advert service are defined on its floor, beside
// what they use: ShowVideoConfirm in platform/VideoReward.cpp, ShowWinAds and
// ShowInterstitialNotice in platform/ADSimulator.cpp, SdkHelper in
// platform/UtilsSdk.cpp; the rest in Utils.cpp.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/host/Host.h"
#include "engine/host/HostCall.h"

namespace engine {
class Node;
}

namespace td {

class Confirm;
class Pause;
enum class ConfirmType : std::int32_t;

class Utils {
public:
    // "{0}" below 1000, else thousands grouped by commas ("{0:0,00}": 12,345).
    static std::string FormatNumber(long long value);

    static Confirm* ShowConfirm(std::function<void()> confirmCallFunc, const std::string& text, bool isID);
    static void ShowConfirmOrCancel(std::function<void()> confirmCallFunc, std::function<void()> cancelConfirm,
                                    const std::string& text, bool isID);
    static void ShowVideoConfirm(int value, const std::string& txtID, ConfirmType type);
    static Pause* ShowPause(int score, std::function<void()> homeCallFunc, std::function<void()> refreshCallFunc,
                            std::function<void()> continueCallFunc);
    static void ShowLoginRewards();
    // The advert simulator: a five-second countdown, then onFinish; its close
    // button runs onCancel instead.
    static void ShowWinAds(std::function<void()> onFinish, std::function<void()> onCancel);
    // The stand-in for an interstitial where the host has none to show: a
    // short notice that takes no touches and goes away by itself.
    static void ShowInterstitialNotice();

    // The back key: closes the top dialog unless it ignores the key; with no
    // dialog open runs action.
    static void AndroidBack(const std::function<void()>& action);
    // Per frame: applies AndroidBack when activty is active and the back key
    // went up in this frame.
    static void BackListener(const engine::Node& activty, const std::function<void()>& action);
    static void ExitGame();

    // <prefix>.<className>.getInstance().<methodName>(args) into result,
    // where the prefix is the setting SdkPackagePrefix (HostSettings.h) and
    // R is bool, int, std::string, or std::monostate for a method that
    // returns nothing; false when the host or the class is missing (result
    // untouched).
    template <class R>
    static bool CallAndroiSDKdFunc(std::string_view className, std::string_view methodName, R& result,
                                   const engine::HostArgs& args) {
        engine::HostObjectPtr obj = SdkHelper(className);
        if (!obj) return false;
        if constexpr (std::is_same_v<R, bool>) result = obj->callBool(methodName, args);
        else if constexpr (std::is_same_v<R, int>) result = obj->callInt(methodName, args);
        else if constexpr (std::is_same_v<R, std::monostate>) obj->callVoid(methodName, args);
        else result = obj->callString(methodName, args);
        return true;
    }
    // The object of the SDK helper class: "<prefix>.<className>".getInstance().
    static engine::HostObjectPtr SdkHelper(std::string_view className);
};

}  // namespace td

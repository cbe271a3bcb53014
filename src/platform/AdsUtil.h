#pragma once
// The SDK helper classes of the host ("FacebookHelper", "IronsourceHelper"):
// rewarded videos, interstitials and whether they are ready. The show calls
// leave their answers' callbacks on JavaInvokeCShape. iOS has no helpers; on
// Android and on the desktop (whose host plays the helpers, with its advert
// simulator) the calls go to the host.
#include <functional>

namespace td {

class AdsUtil {
public:
    using Callback = std::function<void()>;

    static int showInsertAds(Callback finishCallback, Callback cancelCallback);
    static int showInsertISAds(Callback finishCallback, Callback cancelCallback);
    static int showRewardAds(Callback finishCallback, Callback cancelCallback);
    static int showRewardISAds(Callback finishCallback, Callback cancelCallback);
    static bool isInsertAdsLoaded();
    static bool isInsertISAdsLoaded();
    static bool isRewardAdsLoaded();
    static bool isRewardISAdsLoaded();
    static void LoadInsertAds();
    static void LoadRewardAds();

    // True where the host serves the SDK helpers (not on iOS).
    static bool HasHelpers();

private:
    static int show(const char* className, const char* method, Callback finishCallback, Callback cancelCallback);
    static bool ask(const char* className, const char* method);
};

}  // namespace td

/*
 * Turns advert requests into named calls on the host's two helper classes. The show functions go
 * through show, which also leaves the callbacks on JavaInvokeCShape, and the readiness questions
 * go through ask. Where HasHelpers is false no host call is made, and the default result is
 * returned.
 */
#include "platform/AdsUtil.h"

#include "engine/core/Platform.h"
#include "engine/core/Services.h"
#include "platform/JavaInvokeCShape.h"
#include "ui/Utils.h"

namespace td {

// With no platform service the helpers are assumed present; iOS alone turns them off.
bool AdsUtil::HasHelpers() {
    const engine::Platform* p = engine::services().platform;
    return !p || p->os() != engine::OsKind::IOS;
}

int AdsUtil::show(const char* className, const char* method, Callback finishCallback, Callback cancelCallback) {
    int result = 0;
    if (HasHelpers()) Utils::CallAndroiSDKdFunc(className, method, result, {});
    if (JavaInvokeCShape* receiver = JavaInvokeCShape::m_instance) {
        // The receiver holds one pair of callbacks, so each show replaces the pair of the one
        // before, whichever helper or advert kind it used.
        receiver->OnAdsComplateHandle = std::move(finishCallback);
        receiver->OnAdsCancelHandle = std::move(cancelCallback);
    }
    return result;
}

bool AdsUtil::ask(const char* className, const char* method) {
    // Stays false when the host is not asked, so on iOS no advert counts as loaded.
    // AdsManager::VideoReady therefore checks HasHelpers first.
    bool result = false;
    if (HasHelpers()) Utils::CallAndroiSDKdFunc(className, method, result, {});
    return result;
}

int AdsUtil::showInsertAds(Callback f, Callback c) { return show("FacebookHelper", "showInsertAds", std::move(f), std::move(c)); }
int AdsUtil::showInsertISAds(Callback f, Callback c) { return show("IronsourceHelper", "showInsertAds", std::move(f), std::move(c)); }
int AdsUtil::showRewardAds(Callback f, Callback c) { return show("FacebookHelper", "showRewardVideoAds", std::move(f), std::move(c)); }
int AdsUtil::showRewardISAds(Callback f, Callback c) { return show("IronsourceHelper", "showRewardVideoAds", std::move(f), std::move(c)); }
bool AdsUtil::isInsertAdsLoaded() { return ask("FacebookHelper", "isInsertAdLoaded"); }
bool AdsUtil::isInsertISAdsLoaded() { return ask("IronsourceHelper", "isInsertAdLoaded"); }
bool AdsUtil::isRewardAdsLoaded() { return ask("FacebookHelper", "isRewardVedioAdLoaded"); }
bool AdsUtil::isRewardISAdsLoaded() { return ask("IronsourceHelper", "isRewardVedioAdLoaded"); }

void AdsUtil::LoadInsertAds() {
    std::monostate none;
    if (HasHelpers()) Utils::CallAndroiSDKdFunc("FacebookHelper", "loadInsertAds", none, {});
}

void AdsUtil::LoadRewardAds() {
    // The call takes a result variable even here; monostate holds no value, as nothing is read
    // back.
    std::monostate none;
    if (HasHelpers()) Utils::CallAndroiSDKdFunc("FacebookHelper", "loadRewardVedioAds", none, {});
}

}  // namespace td

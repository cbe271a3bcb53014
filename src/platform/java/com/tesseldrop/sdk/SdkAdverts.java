package com.tesseldrop.sdk;

import com.tesseldrop.host.Adverts;
import com.tesseldrop.host.GameMessages;
import com.tesseldrop.host.HostServices;

/**
 * What the SDK helpers share: adverts from the installed service, answered to the game's SDK
 * receiver with the helper's channel name. A show call returns 1 when an advert was shown, else 0.
 */
final class SdkAdverts {
    private final String channel;

    SdkAdverts(String channel) {
        this.channel = channel;
    }

    int showRewarded() {
        Adverts adverts = HostServices.adverts();
        if (!adverts.rewardedReady()) return 0;
        adverts.showRewarded(new Adverts.Outcome() {
            @Override
            public void earned() {
                answer("OnAdsComplateCallback");
            }

            @Override
            public void abandoned() {
                answer("OnAdsCancelCallback");
            }
        });
        return 1;
    }

    int showInterstitial() {
        Adverts adverts = HostServices.adverts();
        if (!adverts.interstitialReady()) return 0;
        adverts.showInterstitial();
        return 1;
    }

    boolean rewardedReady() {
        return HostServices.adverts().rewardedReady();
    }

    boolean interstitialReady() {
        return HostServices.adverts().interstitialReady();
    }

    void answer(String method) {
        GameMessages.answer(GameMessages.SDK_RECEIVER, method, channel);
    }
}

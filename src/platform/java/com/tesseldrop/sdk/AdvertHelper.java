package com.tesseldrop.sdk;

import com.tesseldrop.host.Adverts;
import com.tesseldrop.host.GameMessages;
import com.tesseldrop.host.HostServices;

/**
 * What the SDK helpers share: adverts from the installed service, answered to the game's SDK
 * receiver with the helper's channel name. A show call returns 1 when an advert was shown, else 0.
 */
public abstract class AdvertHelper {
    private final String channel;

    AdvertHelper(String channel) {
        this.channel = channel;
    }

    public int showInsertAds() {
        Adverts adverts = HostServices.adverts();
        if (!adverts.interstitialReady()) return 0;
        adverts.showInterstitial();
        return 1;
    }

    public int showRewardVideoAds() {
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

    public boolean isInsertAdLoaded() {
        return HostServices.adverts().interstitialReady();
    }

    public boolean isRewardVedioAdLoaded() {
        return HostServices.adverts().rewardedReady();
    }

    void answer(String method) {
        GameMessages.answer(GameMessages.SDK_RECEIVER, method, channel);
    }
}

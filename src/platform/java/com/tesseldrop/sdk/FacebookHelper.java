package com.tesseldrop.sdk;

import com.tesseldrop.host.HostServices;

/** The Facebook audience network and sharing, as the game calls them. */
public final class FacebookHelper {
    private static final FacebookHelper INSTANCE = new FacebookHelper();
    private final SdkAdverts adverts = new SdkAdverts("facebook");

    private FacebookHelper() {}

    public static FacebookHelper getInstance() {
        return INSTANCE;
    }

    public int showInsertAds() {
        return adverts.showInterstitial();
    }

    public int showRewardVideoAds() {
        return adverts.showRewarded();
    }

    public boolean isInsertAdLoaded() {
        return adverts.interstitialReady();
    }

    public boolean isRewardVedioAdLoaded() {
        return adverts.rewardedReady();
    }

    public void loadInsertAds() {
        HostServices.adverts().loadInterstitial();
    }

    public void loadRewardVedioAds() {
        HostServices.adverts().loadRewarded();
    }

    /** Shares the game; answered with "OnShareSuccess" once it went out. */
    public int share() {
        HostServices.device().share(() -> adverts.answer("OnShareSuccess"));
        return 1;
    }
}

package com.tesseldrop.sdk;

/** The IronSource advert network, as the game calls it. */
public final class IronsourceHelper {
    private static final IronsourceHelper INSTANCE = new IronsourceHelper();
    private final SdkAdverts adverts = new SdkAdverts("ironsource");

    private IronsourceHelper() {}

    public static IronsourceHelper getInstance() {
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
}

package com.tesseldrop.host;

/** The advert service behind the bridge and the SDK helpers. */
public interface Adverts {
    /** How a rewarded video ended: one of the two, once, on any thread. */
    interface Outcome {
        void earned();

        void abandoned();
    }

    boolean rewardedReady();

    void loadRewarded();

    /** Plays a rewarded video; no outcome at all when none could be shown. */
    void showRewarded(Outcome outcome);

    boolean interstitialReady();

    void loadInterstitial();

    /** Shows an interstitial advert; nobody is told when it ends. */
    void showInterstitial();

    void showBanner();

    void closeBanner();

    void showNative();

    void closeNative();
}

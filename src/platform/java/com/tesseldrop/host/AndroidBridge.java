package com.tesseldrop.host;

/**
 * The game's advert bridge: one object for the process, reached by {@link #getInstance}. Rewarded
 * videos are answered with "OnJavaBack" to the game's advert manager when the reward is earned,
 * and with nothing when the player abandons or no video is ready; interstitials are never answered.
 */
public final class AndroidBridge {
    private static final AndroidBridge INSTANCE = new AndroidBridge();

    private AndroidBridge() {}

    public static AndroidBridge getInstance() {
        return INSTANCE;
    }

    public void ShowBanner() {
        HostServices.adverts().showBanner();
    }

    public void CloseBanner() {
        HostServices.adverts().closeBanner();
    }

    public void ShowNative() {
        HostServices.adverts().showNative();
    }

    public void CloseNative() {
        HostServices.adverts().closeNative();
    }

    public void OnInsertScreen() {
        Adverts adverts = HostServices.adverts();
        if (adverts.interstitialReady()) adverts.showInterstitial();
        else adverts.loadInterstitial();
    }

    public void OnLoadVideo() {
        HostServices.adverts().loadRewarded();
    }

    public void showRewardedVideo() {
        HostServices.adverts().showRewarded(new Adverts.Outcome() {
            @Override
            public void earned() {
                GameMessages.answer(GameMessages.ADS_MANAGER, "OnJavaBack", "");
            }

            @Override
            public void abandoned() {}
        });
    }

    public void Appraise() {
        HostServices.device().rate();
    }

    public void More(String packName) {
        HostServices.device().openMore(packName);
    }

    public String getChannel() {
        return HostServices.device().channel();
    }

    public void sendAgreed() {
        HostServices.device().userAgreed();
    }

    public void requestPermission() {
        HostServices.device().requestPermission();
    }

    public void Vibrate(int milliseconds) {
        HostServices.device().vibrate(milliseconds);
    }

    /** Tells the game whether to show its "more games" button (the host's settings decide). */
    public void reportMoreGames(boolean isOn) {
        GameMessages.answer(GameMessages.ADS_MANAGER, "OnJavaMassage", "{\"IsOn\":" + isOn + "}");
    }
}

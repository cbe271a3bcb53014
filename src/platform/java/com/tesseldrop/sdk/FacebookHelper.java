package com.tesseldrop.sdk;

import com.tesseldrop.host.HostServices;

/** The Facebook audience network and sharing, as the game calls them. */
public final class FacebookHelper extends AdvertHelper {
    private static final FacebookHelper INSTANCE = new FacebookHelper();

    private FacebookHelper() {
        super("facebook");
    }

    public static FacebookHelper getInstance() {
        return INSTANCE;
    }

    public void loadInsertAds() {
        HostServices.adverts().loadInterstitial();
    }

    public void loadRewardVedioAds() {
        HostServices.adverts().loadRewarded();
    }

    /** Shares the game; answered with "OnShareSuccess" once it went out. */
    public int share() {
        HostServices.device().share(() -> answer("OnShareSuccess"));
        return 1;
    }
}

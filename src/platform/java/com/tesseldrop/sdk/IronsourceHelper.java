package com.tesseldrop.sdk;

/** The IronSource advert network, as the game calls it. */
public final class IronsourceHelper extends AdvertHelper {
    private static final IronsourceHelper INSTANCE = new IronsourceHelper();

    private IronsourceHelper() {
        super("ironsource");
    }

    public static IronsourceHelper getInstance() {
        return INSTANCE;
    }
}

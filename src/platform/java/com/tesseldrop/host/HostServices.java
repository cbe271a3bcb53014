package com.tesseldrop.host;

/** The advert and device services the bridge and the SDK helpers use; the Android activity installs its own. */
public final class HostServices {
    private static volatile Adverts adverts = new SimulatedAdverts();
    private static volatile Device device = new PlainDevice();

    private HostServices() {}

    public static void install(Adverts a, Device d) {
        adverts = a;
        device = d;
    }

    public static Adverts adverts() {
        return adverts;
    }

    public static Device device() {
        return device;
    }
}

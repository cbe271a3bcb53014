package com.tesseldrop.host;

/** The device services the bridge passes on. */
public interface Device {
    void vibrate(int milliseconds);

    /** Opens the game's page in the store, to rate it. */
    void rate();

    /** Opens the store's list of the publisher's other games. */
    void openMore(String packageName);

    void requestPermission();

    /** The player accepted the terms of use. */
    void userAgreed();

    /** The distribution channel of this build; null when it has none. */
    String channel();

    /** Shares the game; done runs once the share went out. */
    void share(Runnable done);
}

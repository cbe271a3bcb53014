package com.tesseldrop.host;

/** A device without a screen or a store: every request is noted in the {@link Journal}. */
public final class PlainDevice implements Device {
    private static volatile String channel = "reference";

    /** The channel reported from now on; null for a build without one. */
    public static void setChannel(String name) {
        channel = name;
    }

    @Override
    public void vibrate(int milliseconds) {
        Journal.add("vibrate " + milliseconds);
    }

    @Override
    public void rate() {
        Journal.add("rate");
    }

    @Override
    public void openMore(String packageName) {
        Journal.add("openMore " + packageName);
    }

    @Override
    public void requestPermission() {
        Journal.add("requestPermission");
    }

    @Override
    public void userAgreed() {
        Journal.add("userAgreed");
    }

    @Override
    public String channel() {
        return channel;
    }

    /** The share goes out at once and is reported from a thread of its own. */
    @Override
    public void share(Runnable done) {
        Journal.add("share");
        Thread t = new Thread(done, "share");
        t.setDaemon(true);
        t.start();
    }
}

package com.tesseldrop.host;

/**
 * An advert service without adverts, behaving as a real one does: a rewarded video ends a moment
 * later, on a thread of its own, as earned (or as told); interstitials, banners and native adverts
 * are only noted in the {@link Journal}.
 */
public final class SimulatedAdverts implements Adverts {
    private static volatile String ending = "earn";
    private static volatile int delayMs = 300;
    private static volatile boolean ready = true;

    /**
     * How the next videos end: "earn", "abandon", "never" (no outcome), "twice" (earned, reported
     * twice, as a faulty advert network does) or "throw" (showing one throws).
     */
    public static void endVideosWith(String how) {
        ending = how;
    }

    public static void setDelay(int milliseconds) {
        delayMs = milliseconds;
    }

    /** Whether a video is ready; with none, a request gets no outcome. */
    public static void setReady(boolean isReady) {
        ready = isReady;
    }

    @Override
    public boolean rewardedReady() {
        return ready;
    }

    @Override
    public void loadRewarded() {
        Journal.add("loadRewarded");
    }

    @Override
    public void showRewarded(Outcome outcome) {
        Journal.add("showRewarded");
        String how = ending;
        if (how.equals("throw")) throw new IllegalStateException("advert service not initialised");
        if (!ready || how.equals("never")) return;
        int reports = how.equals("twice") ? 2 : 1;
        boolean earned = !how.equals("abandon");
        int delay = delayMs;
        Thread player = new Thread(() -> {
            try {
                Thread.sleep(delay);
            } catch (InterruptedException e) {
                return;
            }
            for (int i = 0; i < reports; ++i) {
                if (earned) outcome.earned();
                else outcome.abandoned();
            }
        }, "rewarded-video");
        player.setDaemon(true);
        player.start();
    }

    @Override
    public boolean interstitialReady() {
        return ready;
    }

    @Override
    public void loadInterstitial() {
        Journal.add("loadInterstitial");
    }

    @Override
    public void showInterstitial() {
        Journal.add("showInterstitial");
    }

    @Override
    public void showBanner() {
        Journal.add("showBanner");
    }

    @Override
    public void closeBanner() {
        Journal.add("closeBanner");
    }

    @Override
    public void showNative() {
        Journal.add("showNative");
    }

    @Override
    public void closeNative() {
        Journal.add("closeNative");
    }
}

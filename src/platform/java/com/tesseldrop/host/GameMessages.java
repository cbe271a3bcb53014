package com.tesseldrop.host;

/**
 * The way back into the game: an answer names a screen object of the game, one of its methods and
 * a string argument ("" when the method takes none). The game registers {@link #send} when it
 * starts; answers may be sent from any thread and reach the game between two frames.
 */
public final class GameMessages {
    /** Receiver of the bridge's answers: "OnJavaBack" and "OnJavaMassage". */
    public static final String ADS_MANAGER = "AdsManager";
    /** Receiver of the SDK helpers' answers: "OnAdsComplateCallback", "OnAdsCancelCallback", "OnShareSuccess". */
    public static final String SDK_RECEIVER = "JavaInvokeCShape";

    private GameMessages() {}

    /** Implemented by the game. */
    public static native void send(String object, String method, String arg);

    /** Sends an answer; one sent before the game has started is dropped. */
    public static void answer(String object, String method, String arg) {
        try {
            send(object, method, arg);
        } catch (UnsatisfiedLinkError notStarted) {
            System.err.println("host: the game is not running; dropped " + object + "." + method);
        }
    }
}

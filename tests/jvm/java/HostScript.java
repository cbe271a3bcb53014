import com.tesseldrop.host.GameMessages;
import com.tesseldrop.host.PlainDevice;

/** Answers a host may send that the reference host never does, each from a thread of its own. */
public final class HostScript {
    private HostScript() {}

    /** Sends the answer from a new thread and returns once it is sent. */
    public static void sendFromThread(String object, String method, String arg) throws InterruptedException {
        Thread t = new Thread(() -> GameMessages.send(object, method, arg), "host-script");
        t.start();
        t.join();
    }

    /** The device reports no channel (null). */
    public static void dropChannel() {
        PlainDevice.setChannel(null);
    }

    /** An answer that names no object. */
    public static void sendWithoutObject() throws InterruptedException {
        sendFromThread(null, "OnJavaBack", "");
    }
}

package zy.utils;

import java.util.ArrayList;
import java.util.List;

// A stand-in for the host application's side of the bridge: it keeps every
// request, answers the ones that return a text, and calls back on request.
public class ZyUtils {
    private static final List<String> requests = new ArrayList<>();

    public static synchronized void cpp_actionvoid(int action, String text) {
        requests.add("void " + action + " " + text);
    }

    // Answers at once, from the calling thread, with the tag it was given.
    public static synchronized void cpp_actionvoid_callback(int action, int tag, String text) {
        requests.add("callback " + action + " " + tag + " " + text);
        cppcallback(tag, "answer to " + text, action);
    }

    public static synchronized String cpp_action_retstring(int action, String text) {
        requests.add("retstring " + action + " " + text);
        return action == 99 ? null : "java " + action + " " + text;
    }

    public static synchronized String[] takeRequests() {
        String[] taken = requests.toArray(new String[0]);
        requests.clear();
        return taken;
    }

    // A callback from a thread of the host's own.
    public static void callBackFromNewThread(int tag, String text, int action)
            throws InterruptedException {
        Thread thread = new Thread(() -> cppcallback(tag, text, action));
        thread.start();
        thread.join();
    }

    public static String askNativeForText(int action) {
        return javaActionRetString(action);
    }

    public static native void cppcallback(int tag, String text, int action);

    public static native String javaActionRetString(int action);
}

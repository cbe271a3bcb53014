package com.tesseldrop.host;

import java.util.ArrayList;
import java.util.List;

/** What the simulated services were asked to do, one line a request, for whoever checks them. */
public final class Journal {
    private static final List<String> lines = new ArrayList<>();

    private Journal() {}

    static synchronized void add(String line) {
        lines.add(line);
    }

    /** The lines since the last call, one per line, and forgets them. */
    public static synchronized String take() {
        String text = String.join("\n", lines);
        lines.clear();
        return text;
    }
}

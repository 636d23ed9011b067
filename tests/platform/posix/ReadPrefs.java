// SPDX-License-Identifier: GPL-3.0-or-later
// Prints what Java's own preferences API reads from the node "edu/xtec" of the user home
// given with -Duser.home=: one "key=value" line a key, in key order, each character
// outside ASCII as a Java escape (backslash, u, four hex digits), so that the output
// does not depend on the locale.
import java.util.Arrays;
import java.util.prefs.Preferences;

public class ReadPrefs {
    static String ascii(String text) {
        StringBuilder out = new StringBuilder();
        for (char c : text.toCharArray())
            out.append(c >= 0x20 && c < 0x7f ? String.valueOf(c) : String.format("\\u%04x", (int) c));
        return out.toString();
    }

    public static void main(String[] args) throws Exception {
        Preferences node = Preferences.userRoot().node("edu/xtec");
        String[] keys = node.keys();
        Arrays.sort(keys);
        for (String key : keys)
            System.out.println(ascii(key) + "=" + ascii(node.get(key, "<missing>")));
    }
}

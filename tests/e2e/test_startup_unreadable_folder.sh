#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A project folder the user may not read: the error box comes before the window, it says
# "File access denied." to a screen reader and is not the box of a missing folder, which
# says "File not found."; then the window shows, and closing it ends the launcher with
# exit code 0. A launcher run by root runs without the powers that let root past a
# folder's mode.
source "$(dirname "$0")/lib.sh"

prefix=()
[ "$(id -u)" -ne 0 ] || prefix=(setpriv --bounding-set=-dac_override,-dac_read_search --)

# start_accessibility_bus: a session bus of this test's own, for the launcher to tell
# assistive technology (AT-SPI) what it shows; the bus's helpers keep their files in the
# test's folder.
start_accessibility_bus() {
    local fifo="$E2E_TMP/bus-address"
    mkdir -m 700 "$E2E_TMP/runtime"
    mkfifo "$fifo"
    XDG_RUNTIME_DIR="$E2E_TMP/runtime" HOME="$E2E_TMP" dbus-daemon --session --nofork --print-address=3 \
        3>"$fifo" >/dev/null 2>&1 &
    E2E_PIDS+=("$!")
    read -r DBUS_SESSION_BUS_ADDRESS <"$fifo" || fail "no session bus"
    export DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# box_of INSTALL NAME TEXT: starts INSTALL's launcher on a display of its own, waits for
# its error box before any window, checks that it says TEXT, keeps a capture of the box as
# NAME, closes the box, then the window.
box_of() {
    start_display
    start_launcher_under_permissions "$1"
    box=$(box_before_window)
    said=$(/usr/bin/python3 "$QUINTAVO_SOURCE/tests/e2e/accessibletexts.py" "$(xdotool getwindowname "$box")" 10 "$3") ||
        fail "$2: the box does not say \"$3\" but: $said"
    wait_until 10 painted_and_still "$box" "$E2E_TMP" || fail "$2: the box was not captured painted"
    mv "$E2E_TMP/last.ppm" "$E2E_TMP/$2.ppm"
    rm -f "$E2E_TMP/previous.ppm"
    window=$(window_after_box "$box")
    close_window "$window"
    wait_exit "$LAUNCHER_PID" 20 || fail "$2: the launcher did not end"
    [ "$EXIT_CODE" = 0 ] || fail "$2: exit code $EXIT_CODE"
}

closed="$E2E_TMP/closed"
make_install_folder "$closed"
: >"$closed/jclic/p.zip"
chmod 000 "$closed/jclic"
# Whether this machine lets the folder be denied at all, asked of the system.
"${prefix[@]}" ls "$closed/jclic" >/dev/null 2>&1 && skip "the folder's mode does not bind here"
start_accessibility_bus
box_of "$closed" denied "File access denied."
missing="$E2E_TMP/missing"
make_install_folder "$missing"
rmdir "$missing/jclic"
box_of "$missing" missing "File not found."
cmp -s "$E2E_TMP/denied.ppm" "$E2E_TMP/missing.ppm" && fail "the box of a closed folder is that of a missing one"
chmod 755 "$closed/jclic"
echo "ok"

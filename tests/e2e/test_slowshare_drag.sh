#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# With the projects on a slow share (each listing of 100 projects takes 2 s), the window
# keeps answering while it is resized in steps, as by a drag of its border: no
# _NET_WM_PING a window manager sends waits more than 150 ms for its answer. The same
# drag over a plain folder gives the machine's own figure: where that alone passes
# 150 ms (a machine busy with other work), the share may take up to twice it.
source "$(dirname "$0")/lib.sh"

require_command openbox openbox
require_command wmctrl wmctrl


at_designed_size() {
    [ "$(window_size "$1")" = "579 454" ]
}

# longest_unanswered INSTALL: starts INSTALL/quintavo, restores its window to the
# designed size, drags its border in steps and closes it; sets LONGEST to the longest
# time a ping waited for its answer during the drag, in milliseconds.
longest_unanswered() {
    local window status=0 figures sent answered
    start_launcher "$1"
    window=$(main_window) || fail "no window"
    wait_until 30 is_maximised "$window" || fail "the window did not open maximised"
    wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
    wait_until 30 at_designed_size "$window" ||
        fail "the window was not restored to its designed size within 30 s"
    wait_until 30 shows_rows "$window" restored || fail "the restored window shows no rows within 30 s"
    figures=$(drag_pinged "$window" "$E2E_WMPING") || status=$?
    [ "$status" != 3 ] || fail "the window does not take _NET_WM_PING, so a window manager cannot tell whether it hangs"
    [ "$status" = 0 ] || fail "wmping failed with code $status"
    read -r _ sent _ answered _ LONGEST _ <<<"$figures"
    echo "$1: $sent pings during the drag, $answered answered, the longest unanswered for $LONGEST ms"
    close_window "$window"
    wait_exit "$LAUNCHER_PID" 30 || fail "the launcher did not end on a close request within 30 s"
}

shared="$E2E_TMP/shared"
make_share_install_folder "$shared" 100 --listing 2
start_display
run_window_manager
plain="$E2E_TMP/plain"
make_install_folder "$plain"
make_entries "$plain/jclic" file 100 'Proyecto %03d.jclic.zip'
# A window that reads the share on its own thread leaves a ping for 2 s at every step, on
# every try; a machine busy with other tests stalls a drag now and then. So the pair of
# drags is made up to three times, and one try within the limit passes.
for try in 1 2 3; do
    longest_unanswered "$plain"
    baseline=$LONGEST
    longest_unanswered "$shared"
    longest=$LONGEST
    limit=$(awk -v b="$baseline" 'BEGIN { print (2 * b > 150 ? 2 * b : 150) }')
    if awk -v l="$longest" -v m="$limit" 'BEGIN { exit !(l <= m) }'; then
        echo "ok"
        exit 0
    fi
    echo "try $try: on the share the window left a ping unanswered for $longest ms during the drag (at most $limit ms; $baseline ms on a plain folder)"
done
fail "the window left pings unanswered too long on the share in each of three tries"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# With the projects on a slow share (each listing of 100 projects takes 2 s), the window
# keeps answering while it is resized in steps, as by a drag of its border: every
# _NET_WM_PING the window manager could send is answered within 150 ms.
source "$(dirname "$0")/lib.sh"

require_command openbox openbox
require_command wmctrl wmctrl

install="$E2E_TMP/install"
make_share_install_folder "$install" 100 --listing 2
start_display
run_window_manager
start_launcher "$install"
window=$(main_window) || fail "no window"
wait_until 30 is_maximised "$window" || fail "the window did not open maximised"
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
restored() {
    [ "$(window_size "$window")" = "579 454" ] && shows_rows "$window" restored
}
wait_until 30 restored || fail "the restored window shows no rows at its designed size within 30 s"

"$E2E_WMPING" "$window" 10 25 >"$E2E_TMP/ping" &
pinger=$!
E2E_PIDS+=("$pinger")
# The drag: eight steps that each change the list's font, at a hand's pace.
for width in 640 700 760 820 880 940 1000 1060; do
    xdotool windowsize "$window" "$width" $((width * 454 / 579))
    sleep 0.1
done
kill -TERM "$pinger"
status=0
wait "$pinger" || status=$?
[ "$status" != 3 ] || fail "the window does not take _NET_WM_PING, so a window manager cannot tell whether it hangs"
[ "$status" = 0 ] || fail "wmping failed with code $status"
read -r _ sent _ answered _ longest _ < "$E2E_TMP/ping"
echo "during the drag: $sent pings, $answered answered, the longest unanswered for $longest ms"
[ "$answered" = "$sent" ] && awk -v l="$longest" 'BEGIN { exit !(l <= 150) }' ||
    fail "the window left a ping unanswered for $longest ms during the drag (at most 150 ms)"
echo "ok"

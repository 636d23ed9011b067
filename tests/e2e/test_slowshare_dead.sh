#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The share's server stops answering while the window reads it at an interval (0.5 s
# here, QUINTAVO_SHARE_INTERVAL_MS) and is resized now and then: over twenty intervals the
# launcher never holds more than two threads waiting on the share, as reads wait for the
# one in flight. Once the server is back, the window closes at once.
source "$(dirname "$0")/lib.sh"

install="$E2E_TMP/install"
make_share_install_folder "$install" 5
start_display
export QUINTAVO_SHARE_INTERVAL_MS=500
start_launcher "$install"
window=$(main_window) || fail "no window"
wait_until 30 shows_rows "$window" opened few || fail "the list shows no rows within 30 s"

slowshare_stop
wait_until 10 slowshare_holds "$LAUNCHER_PID" || fail "no read reached the share within 10 s"
most=0
deadline=$(($(now_ms) + 10000))
size=0
while [ "$(now_ms)" -lt "$deadline" ]; do
    size=$((1 - size))
    xdotool windowsize "$window" $((600 + 200 * size)) $((480 + 150 * size))
    for _ in 1 2 3 4 5; do
        count=$(slowshare_waiting "$LAUNCHER_PID")
        [ "$count" -le "$most" ] || most=$count
        sleep 0.2
    done
done
echo "with the server stopped for 10 s, at most $most threads waited on the share"
[ "$most" -ge 1 ] || fail "no thread was seen waiting on the share"
[ "$most" -le 2 ] || fail "$most threads waited on the share at once (at most 2)"

slowshare_resume
close_window "$window"
wait_exit "$LAUNCHER_PID" 20 || fail "the launcher did not end on a close request once the server was back"
echo "ok"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# On a share no change notice comes: the list reads it again at an interval while the
# window shows (2 s here, QUINTAVO_SHARE_INTERVAL_MS; 15 s by default). A project put on
# the share by another machine shows within the interval and one slow listing (2 s), and
# the window answers every ping the while: a read on its own thread would leave one
# unanswered for the whole listing.
source "$(dirname "$0")/lib.sh"

install="$E2E_TMP/install"
make_share_install_folder "$install" 5 --listing 2
start_display
export QUINTAVO_SHARE_INTERVAL_MS=2000
start_launcher "$install"
window=$(main_window) || fail "no window"

# row_filled NAME ROW: row ROW holds a name or an icon in snapshot NAME.
row_filled() {
    local middle
    middle=$(row_point "$2")
    [ "$(convert "$E2E_TMP/$1.png" -crop "200x12+6+$((${middle#* } - 6))" +repage -format '%k' info:)" -gt 1 ]
}
shows_sixth() {
    snapshot "$window" "$1" && row_filled "$1" 6
}
wait_until 30 eval 'snapshot "$window" opened && row_filled opened 5' || fail "the list shows no five rows within 30 s"
! shows_sixth opened || fail "the list shows a sixth row before the sixth project came"

mkfifo "$E2E_TMP/pinging"
"$E2E_WMPING" "$window" 10 60 <"$E2E_TMP/pinging" >"$E2E_TMP/pings" &
pinger=$!
exec 7>"$E2E_TMP/pinging"
start=$(now_ms)
: >"$SHARE_SOURCE/Proyecto 006.jclic.zip"
shown=0
wait_until 20 shows_sixth later && shown=1
echo "the project put on the share showed after $(($(now_ms) - start)) ms"
exec 7>&-
status=0
wait "$pinger" || status=$?
[ "$shown" = 1 ] || fail "20 s after a project was put on the share, the list does not show it"
[ "$status" != 3 ] || fail "the window does not take _NET_WM_PING"
[ "$status" = 0 ] || fail "wmping failed with code $status"
read -r _ sent _ answered _ longest _ <"$E2E_TMP/pings"
echo "$sent pings, $answered answered, the longest unanswered for $longest ms"
awk -v l="$longest" 'BEGIN { exit !(l < 1000) }' || fail "a ping waited $longest ms for its answer while the share was read"

close_window "$window"
wait_exit "$LAUNCHER_PID" 20 || fail "the launcher did not end on a close request"
echo "ok"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Without java, the projects on a share whose server stops answering: the browser player's
# server, asked for a project, waits on the share with one of its threads, and nothing
# else does: the window takes the next choice, the server tells the page of it at once,
# and SALIR ends the launcher with exit code 0 within 3 s.
source "$(dirname "$0")/lib.sh"

install="$E2E_TMP/install"
make_share_install_folder "$install" 3
cp -r "$QUINTAVO_SOURCE/packaging/player" "$install/player"
start_display
start_launcher_without_java "$install"
window=$(main_window) || fail "no window"
wait_until 20 shows_rows "$window" shown few || fail "the list shows no rows within 20 s"
focus_window "$window"
press Down
wait_starts 1 || fail "no URL opener started"
url=$(opened_address 1)

slowshare_stop
# fetch URL SECONDS: the body at URL, given at most SECONDS.
fetch() {
    python3 -c 'import sys, urllib.request; sys.stdout.buffer.write(urllib.request.urlopen(sys.argv[1], timeout=float(sys.argv[2])).read())' "$1" "$2"
}
fetch "${url}proyecto/0.jclic.zip" 60 >/dev/null 2>&1 &
E2E_PIDS+=($!)
wait_until 10 slowshare_holds "$LAUNCHER_PID" || fail "the server did not read the project from the share"
press Down
second_choice() {
    fetch "${url}eleccion.json" 2 | grep -q '"numero":2,'
}
wait_until 5 second_choice || fail "with a server thread waiting on the share, the next choice did not reach the page"

start=$(now_ms)
click_at "$window" 100 10
wait_exit "$LAUNCHER_PID" 3 || fail "SALIR did not end the launcher within 3 s while the share held the server's read"
[ "$EXIT_CODE" = 0 ] || fail "SALIR ended the launcher with exit code $EXIT_CODE"
echo "SALIR ended the launcher after $(($(now_ms) - start)) ms with a server thread waiting on the share"
slowshare_resume
echo "ok"

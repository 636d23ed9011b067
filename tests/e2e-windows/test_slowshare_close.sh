#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The projects on a share whose server stops answering, while a resize that changes the
# list's font makes the window read the folder again: the window's close button takes the
# window away within 3 s, and the launcher ends with exit code 0 once the server answers.
source "$(dirname "$0")/lib.sh"
require_command wmctrl wmctrl

install=$E2E_INSTALL
make_share_install_folder "$install" 100 --listing 0.2
start_windows_desktop

# start_and_stop_server: a launcher with its window painted, then the server stops and a
# restore to the designed size, which takes a smaller font for the list, makes the window
# read the folder, which waits on it.
start_and_stop_server() {
    start_launcher "$install"
    window=$(main_window) || fail "no window"
    wait_until 30 is_maximised "$window" || fail "the window did not open maximised"
    wait_until 30 painted_and_still "$window" "$E2E_TMP" || fail "the window is not painted"
    rm -f "$E2E_TMP/last.ppm" "$E2E_TMP/previous.ppm"
    slowshare_stop
    wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
    wait_until 10 slowshare_holds "$LAUNCHER_PID" || fail "the resize did not read the folder"
}

window_gone() {
    ! xdotool search --onlyvisible --name "$QUINTAVO_WINDOW_TITLE" >/dev/null
}

# gone_then_ended WHAT: WHAT, just done, takes the window away within 3 s while the server
# is stopped; once it answers, the launcher ends with exit code 0. Under Wine a thread
# that waits on the stopped server cannot be ended, so the process ends only then.
gone_then_ended() {
    wait_until 3 window_gone || fail "$1 did not take the window away within 3 s while the server was stopped"
    echo "$1 took the window away after $(($(now_ms) - start)) ms with the server stopped"
    slowshare_resume
    wait_exit "$LAUNCHER_PID" 10 || fail "the launcher did not end once the server answered, after $1"
    [ "$EXIT_CODE" = 0 ] || fail "the launcher ended with exit code $EXIT_CODE after $1"
}

start_and_stop_server
start=$(now_ms)
close_through_window_manager "$window"
gone_then_ended "the close"

echo "ok"

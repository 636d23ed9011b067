#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The projects on a share whose server stops answering, while a resize that changes the
# list's font makes the window read the folder again: the window's close button still
# takes the window away within 3 s, and the launcher ends with exit code 0 once the
# server answers.
source "$(dirname "$0")/lib.sh"
require_command wmctrl wmctrl

install=$E2E_INSTALL
make_share_install_folder "$install" 100 --listing 0.2
start_windows_desktop
start_launcher "$install"
window=$(main_window) || fail "no window"
wait_until 30 is_maximised "$window" || fail "the window did not open maximised"
wait_until 30 painted_and_still "$window" "$E2E_TMP" || fail "the window is not painted"

slowshare_stop
# Restored to its designed size, the window takes a smaller font for its list, and reads
# the folder again.
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
wait_until 10 slowshare_holds "$LAUNCHER_PID" || fail "the resize did not read the folder"
start=$(now_ms)
close_through_window_manager "$window"
window_gone() {
    ! xdotool search --onlyvisible --name "$QUINTAVO_WINDOW_TITLE" >/dev/null
}
wait_until 3 window_gone || fail "the close did not take the window away within 3 s while the server was stopped"
echo "the close took the window away after $(($(now_ms) - start)) ms with the server stopped"
# Under Wine a thread that waits on the stopped server cannot be ended, so the process
# ends once the server answers.
slowshare_resume
wait_exit "$LAUNCHER_PID" 10 || fail "the launcher did not end once the server answered"
[ "$EXIT_CODE" = 0 ] || fail "the launcher ended with exit code $EXIT_CODE"
echo "ok"

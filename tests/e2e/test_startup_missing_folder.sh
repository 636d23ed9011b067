#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Without a project folder the error box comes first, then the window; closing the window
# ends the launcher with exit code 0.
source "$(dirname "$0")/lib.sh"

start_display
install="$E2E_TMP/install folder"
make_install_folder "$install"
rmdir "$install/jclic"
start_launcher "$install"

box=$(find_window '^Quintavo 1\.0$') || fail "no error box"
xdotool search --onlyvisible --name '^Quintavo 1\.0   ' >/dev/null && fail "the window showed before the error box closed"
# The box is gone before the key release reaches it, which xdotool reports as an error.
xdotool key --window "$box" Return 2>/dev/null || true
window=$(main_window) || fail "no window after the error box"
close_window "$window"
wait_exit "$LAUNCHER_PID" 20 || fail "the launcher did not end"
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE"
echo "ok"

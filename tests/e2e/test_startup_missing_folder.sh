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

box=$(box_before_window)
window=$(window_after_box "$box")
close_window "$window"
wait_exit "$LAUNCHER_PID" 20 || fail "the launcher did not end"
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE"
echo "ok"

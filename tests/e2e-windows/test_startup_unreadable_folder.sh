#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A project folder the user may not read: the box says "File access denied." before the
# window shows; then the window lists nothing, and its exit panel ends the launcher with
# exit code 0. Wine keeps no access lists, so the folder is closed to the user on this
# side: the launcher runs without the powers that let root past a folder's mode.
source "$(dirname "$0")/lib.sh"
require_command setpriv util-linux

start_windows_desktop
install=$E2E_INSTALL
make_install_folder "$install"
: >"$install/jclic/p.zip"
chmod 000 "$install/jclic"
prefix=()
[ "$(id -u)" -ne 0 ] || prefix=(setpriv --bounding-set=-dac_override,-dac_read_search --)
# Whether this machine lets the folder be denied at all, asked of the system.
"${prefix[@]}" ls "$install/jclic" >/dev/null 2>&1 && skip "the folder's mode does not bind here"
# Wine traces the box's text.
WINEDEBUG=-all,trace+msgbox launch_in "$E2E_TMP" "${prefix[@]}" wine "$install/quintavo.exe"
box=$(box_before_window)
wait_until 10 grep -aqF 'MSGBOX_OnInit L"File access denied."' "$E2E_TMP/launcher.log" ||
    fail "the box does not say \"File access denied.\": $(grep -a MSGBOX "$E2E_TMP/launcher.log")"
window=$(window_after_box "$box")
close_through_window_manager "$window"
wait_exit "$LAUNCHER_PID" 30 || fail "the launcher did not end"
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE"
chmod 755 "$install/jclic"
echo "ok"

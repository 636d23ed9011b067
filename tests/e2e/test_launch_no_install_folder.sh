#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An install folder without its install/ folder: the install button starts nothing and
# shows no box, not even a program of the installer's name found on PATH, in the project
# folder or where the launcher was started; the window goes on working.
source "$(dirname "$0")/lib.sh"

start_display
xdotool mousemove 0 0
install="$E2E_TMP/install"
make_install_folder "$install"
: >"$install/jclic/p.zip"
use_stand_in_java
# Stand-ins of every installer's name wherever a search might look.
for folder in "$E2E_TMP/bin" "$install/jclic" "$E2E_TMP" "$install"; do
    for program in java_xp.exe jre-1_5_0_20-windows-i586-p-s.exe jclicauthor.exe; do
        write_recorder "$folder/$program"
    done
done
start_launcher "$install"
window=$(main_window) || fail "no window"
focus_window "$window"

read -r button_x button_y < <(control_point installButton)
# Each installer chosen in turn, and the button pressed by mouse and keyboard.
click_at "$window" "$button_x" "$button_y"
press Tab Down shift+Tab Return
press Tab Down shift+Tab space
# A project chosen after them starts, so the presses before it have been handled.
read -r row_x row_y < <(row_point 1)
click_at "$window" "$row_x" "$row_y"
expect_java_start "$install" p.zip
wait_settled || fail "java was not collected"
expect_start_count 1
[ -z "$(ps --ppid "$LAUNCHER_PID" -o pid=)" ] || fail "the launcher has a child running: $(ps --ppid "$LAUNCHER_PID" -o args=)"
boxes=$(xdotool search --onlyvisible --pid "$LAUNCHER_PID" | grep -vx "$window" || true)
[ -z "$boxes" ] || fail "the launcher shows another window: $(for id in $boxes; do xdotool getwindowname "$id"; done)"

close_window "$window"
wait_exit "$LAUNCHER_PID" 20 || fail "the launcher did not end"
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE"
echo "ok"

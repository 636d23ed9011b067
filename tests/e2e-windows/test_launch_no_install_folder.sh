#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An install folder without its install\ folder: the install button starts nothing and
# shows no box (neither the launcher's nor the shell's), not even a program of the
# installer's name on the search path, in the project folder or in the install folder;
# the window goes on working.
source "$(dirname "$0")/lib.sh"

start_windows_desktop
install=$E2E_INSTALL
make_install_folder "$install"
: >"$install/jclic/p.zip"
use_stand_in_java_exe
# Stand-ins of every installer's name wherever a search might look.
for folder in "$E2E_TMP/bin" "$install/jclic" "$install"; do
    for program in java_xp.exe jre-1_5_0_20-windows-i586-p-s.exe jclicauthor.exe; do
        cp "$E2E_STANDIN" "$folder/$program"
    done
done
start_launcher "$install"
window=$(main_window) || fail "no window"
focus_window "$window"

read -r width height < <(window_size "$window")
read -r _ x y w h < <(layout "$width" "$height" | grep '^installButton ')
# Each installer chosen in turn, and the button pressed by mouse and keyboard.
click_at "$window" $((x + w / 2)) $((y + h / 2))
press Tab Down shift+Tab Return
press Tab Down shift+Tab space
# A project chosen after them starts, so the presses before it have been handled.
read -r _ x y _ _ < <(layout "$width" "$height" | grep '^projectList ')
click_at "$window" 100 $((y + 6))
expect_java_exe_start "$install" p.zip
wait_stand_ins_ended || fail "java did not end"
expect_start_count 1
expect_no_other_window "$window"

close_through_window_manager "$window"
wait_exit "$LAUNCHER_PID" 30 || fail "the launcher did not end"
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE"
echo "ok"

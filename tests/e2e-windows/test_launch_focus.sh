#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# java.exe is a console program. Started from the launcher it gets no console window, so
# the launcher's window keeps the focus: each arrow key in a row reaches the list and
# starts the next project, while the programs started before are still running.
source "$(dirname "$0")/lib.sh"

start_windows_desktop
install=$E2E_INSTALL
make_install_folder "$install"
rows=(a.zip b.zip c.zip d.zip e.zip)
for name in "${rows[@]}"; do : >"$install/jclic/$name"; done
use_stand_in_java_exe
export E2E_STANDIN_SECONDS=15
start_launcher "$install"
window=$(main_window) || fail "no window"
focus_window "$window"

# active_is_launcher: the launcher's window has the focus.
active_is_launcher() {
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]
}

for name in "${rows[@]}"; do
    press Down && expect_java_exe_start "$install" "$name"
done
active_is_launcher || fail "another window took the focus: $(xdotool getactivewindow getwindowname)"
# Every program started is still running: no window of theirs is on the screen.
others=$(xdotool search --onlyvisible --name 'java' || true)
[ -z "$others" ] || fail "a started program showed a window: $(xdotool getwindowname "${others%%$'\n'*}")"
press Up && expect_java_exe_start "$install" d.zip
active_is_launcher || fail "another window took the focus"
wait_stand_ins_ended 40 || fail "a started program did not end"
expect_start_count "$E2E_EXPECTED_STARTS"
echo "ok"

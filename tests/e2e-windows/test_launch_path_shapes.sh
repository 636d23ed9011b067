#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A PATH holding "." or an empty entry names the working folder, the project folder,
# where anyone who adds projects can drop a "java.exe". That one never runs: the real
# java.exe on PATH's absolute folders opens each project, whatever PATH's shape.
source "$(dirname "$0")/lib.sh"

start_windows_desktop
install=$E2E_INSTALL
make_install_folder "$install"
: >"$install/jclic/p.zip"
: >"$install/jclic/q.zip"
use_stand_in_java_exe
# The planted program records its start like the stand-in, so a run shows as a wrong one.
cp "$E2E_STANDIN" "$install/jclic/java.exe"
bin=$WINEPATH

# Wine puts WINEPATH before the system's PATH.
for shape in ".;$bin" "C:\\x;;$bin"; do
    export WINEPATH=$shape
    start_launcher "$install"
    window=$(main_window) || fail "PATH $shape: no window"
    focus_window "$window"
    press Down && expect_java_exe_start "$install" p.zip
    press Down && expect_java_exe_start "$install" q.zip
    close_through_window_manager "$window"
    wait_exit "$LAUNCHER_PID" 20 || fail "PATH $shape: the launcher did not end"
done
wait_stand_ins_ended || fail "a started program did not end"
expect_start_count "$E2E_EXPECTED_STARTS"
echo "ok"

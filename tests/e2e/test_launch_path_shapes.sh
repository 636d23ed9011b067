#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A PATH whose first entry is empty or "." names the working folder, the project folder,
# where anyone who adds projects can drop a program called "java". That one never runs:
# the real java on PATH's absolute folders opens each project, whatever PATH's shape.
source "$(dirname "$0")/lib.sh"

start_display
xdotool mousemove 0 0
install="$E2E_TMP/install"
make_install_folder "$install"
: >"$install/jclic/p.zip"
: >"$install/jclic/q.zip"
use_stand_in_java
# The planted program records its start like the stand-in, so a run shows as a wrong one.
write_recorder "$install/jclic/java"
clean_path=$PATH

for shape in ":" ".:"; do
    export PATH="$shape$clean_path"
    start_launcher "$install"
    window=$(main_window) || fail "PATH=$shape...: no window"
    focus_window "$window"
    press Down && expect_java_start "$install" p.zip
    press Down && expect_java_start "$install" q.zip
    wait_settled || fail "PATH=$shape...: a started program was not collected"
    close_window "$window"
    wait_exit "$LAUNCHER_PID" 20 || fail "PATH=$shape...: the launcher did not end"
done
export PATH=$clean_path
expect_start_count "$E2E_EXPECTED_STARTS"
echo "ok"

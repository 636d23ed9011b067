#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A double click on a project is two clicks on its row: java starts twice on it, and
# nothing else opens the project.
source "$(dirname "$0")/lib.sh"

start_display
xdotool mousemove 0 0
install="$E2E_TMP/install"
make_install_folder "$install"
: >"$install/jclic/a.zip"
: >"$install/jclic/b.zip"
use_stand_in_java
start_launcher "$install"
window=$(main_window) || fail "no window"

# Row 2, b.zip, then row 1, a.zip, each with a double click.
xdotool mousemove --window "$window" $(row_point 2) click --repeat 2 --delay 100 1
wait_starts 2 || fail "a double click on b.zip started java $(start_count) times"
xdotool mousemove --window "$window" $(row_point 1) click --repeat 2 --delay 100 1
wait_starts 4 || fail "a double click on a.zip started java $(($(start_count) - 2)) times"
wait_settled || fail "a started program was not collected"
expect_start_count 4
for name in b.zip b.zip a.zip a.zip; do
    expect_java_start "$install" "$name"
done
echo "ok"

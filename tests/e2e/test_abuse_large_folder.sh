#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A project folder of 100,000 entries: 90,000 projects, hidden projects, folders named
# like projects and other files. The window opens and keeps answering: keys start java on
# the first and the last project, hidden entries and folders are not rows, a resize reads
# the whole folder again, and closing ends the launcher with exit code 0.
source "$(dirname "$0")/lib.sh"

start_display
install="$E2E_TMP/install"
make_install_folder "$install"
projects="$install/jclic"
make_entries "$projects" file 90000 'p%06d.zip'
make_entries "$projects" file 5000 '.h%06d.zip'
make_entries "$projects" folder 1000 'd%06d.zip'
make_entries "$projects" file 4000 'x%06d.txt'
[ "$(find "$projects" -mindepth 1 -maxdepth 1 | wc -l)" = 100000 ] || fail "the folder was not filled"
use_nul_recording_java
start_launcher "$install"
# A guard against a hang, not a measure of speed: the sanitizer build is slow.
window=$(find_window '^Quintavo 1\.0   ' 120) || fail "no window"
focus_window "$window"

# expect_last_start N PROJECT: N starts so far, and PROJECT among them.
expect_last_start() {
    wait_until 60 nul_starts_reached "$1" || fail "start $1 did not come"
    [ "$(nul_start_count)" = "$1" ] || fail "$(nul_start_count) starts, expected $1"
    recorded_arguments 3 | tr '\0' '\n' | grep -qxF "$projects/$2" || fail "no start on $2"
}

# Folders and hidden names would sort before "p000001.zip".
press Down && expect_last_start 1 p000001.zip
press End && expect_last_start 2 p090000.zip
xdotool windowsize "$window" 800 600
wait_until 20 test "$(window_size "$window")" = "800 600" || fail "the window was not resized"
# The read after the resize left no row selected: the first arrow key selects one again.
press Up
wait_until 120 nul_starts_reached 3 || fail "no start after the folder was read again"
[ "$(argument_counts)" = 3 ] || fail "java got other arguments than three"

close_window "$window"
wait_exit "$LAUNCHER_PID" 60 || fail "the launcher did not end"
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE"
echo "ok"

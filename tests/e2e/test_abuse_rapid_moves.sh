#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# 200 key strokes sent as fast as the display takes them, up and down a list of 10
# projects: 200 starts, each on the project its key selected; every started program is
# collected once it ends, so no zombie stays, and the launcher holds as many descriptors
# as before the first start.
source "$(dirname "$0")/lib.sh"

start_display
install="$E2E_TMP/install"
make_install_folder "$install"
projects="$install/jclic"
make_entries "$projects" file 10 'p%02d.zip'
use_nul_recording_java
start_launcher "$install"
window=$(main_window) || fail "no window"
focus_window "$window"
descriptors=$(descriptor_count "$LAUNCHER_PID")

# The first Down selects row 1; then the selection runs to the last row and back.
keys=(Down)
rows=(1)
row=1
step=1
while [ "${#keys[@]}" -lt 200 ]; do
    { [ "$row" = 10 ] && step=-1; } || { [ "$row" = 1 ] && step=1; } || true
    row=$((row + step))
    if [ "$step" = 1 ]; then keys+=(Down); else keys+=(Up); fi
    rows+=("$row")
done
xdotool key --delay 1 "${keys[@]}"

wait_until 120 nul_starts_reached 200 || fail "only $(nul_start_count) of 200 starts"
wait_settled 60 || fail "a started program was not collected"
[ "$(nul_start_count)" = 200 ] || fail "$(nul_start_count) starts for 200 moves"
for row in "${rows[@]}"; do printf '%s\0' "$projects/$(printf 'p%02d.zip' "$row")"; done |
    LC_ALL=C sort -z >"$E2E_TMP/expected"
cmp -s <(recorded_arguments 3) "$E2E_TMP/expected" || fail "the starts were not on the projects the keys selected"
[ "$(zombies_of "$LAUNCHER_PID")" = 0 ] || fail "zombies left"
# The descriptor of each ended program is closed once it has been collected.
wait_until 20 test "$(descriptor_count "$LAUNCHER_PID")" = "$descriptors" ||
    fail "$(descriptor_count "$LAUNCHER_PID") descriptors open, $descriptors before the starts"

close_window "$window"
wait_exit "$LAUNCHER_PID" 20 || fail "the launcher did not end"
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE"
echo "ok"

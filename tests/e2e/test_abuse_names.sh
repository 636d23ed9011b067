#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Project names that a shell or a careless parser would misread: quotes, $(...),
# backquotes, a newline, leading dashes, bytes that are not UTF-8, and names of the
# longest length a folder allows. Each is a row, and choosing it starts java with the
# project's exact path as one argument; nothing in a name runs.
source "$(dirname "$0")/lib.sh"

start_display
install="$E2E_TMP/install"
make_install_folder "$install"
projects="$install/jclic"
long=$(printf 'a%.0s' {1..251}).zip
longWide=$(printf '\xc3\xa9%.0s' {1..125})x.zip
names=(
    "it's \"quoted\".zip"
    "\$(touch injected).zip"
    "\`touch injected\`.zip"
    $'two\nlines.zip'
    "-rf.zip"
    "--version.zip"
    $'\xff\xfe not utf-8 \xc3(.zip'
    "back\\slash; a | b & c > d.zip"
    " blanks around .zip"
    "$long"
    "$longWide"
)
[ "${#long}" = 255 ] && [ "$(printf '%s' "$longWide" | wc -c)" = 255 ] || fail "the long names are not 255 bytes"
for name in "${names[@]}"; do : >"$projects/$name"; done
use_nul_recording_java
start_launcher "$install"
window=$(main_window) || fail "no window"
focus_window "$window"

# The first key selects the first row, each further one the next row.
for i in "${!names[@]}"; do
    press Down
    wait_until 20 nul_starts_reached $((i + 1)) || fail "no start for row $((i + 1))"
done
wait_settled || fail "a started program was not collected"

[ "$(nul_start_count)" = "${#names[@]}" ] || fail "$(nul_start_count) starts for ${#names[@]} rows"
[ "$(argument_counts)" = 3 ] || fail "java got other arguments than three"
for i in "${!names[@]}"; do printf '%s\0' -jar; done >"$E2E_TMP/options"
cmp -s <(recorded_arguments 1) "$E2E_TMP/options" || fail "the first argument was not -jar every time"
for i in "${!names[@]}"; do printf '%s\0' "$install/jar/jclic.jar"; done >"$E2E_TMP/archives"
cmp -s <(recorded_arguments 2) "$E2E_TMP/archives" || fail "the archive argument changed"
for name in "${names[@]}"; do printf '%s\0' "$projects/$name"; done | LC_ALL=C sort -z >"$E2E_TMP/expected"
cmp -s <(recorded_arguments 3) "$E2E_TMP/expected" ||
    fail "the projects differ: got $(recorded_arguments 3 | od -c | head -20)"
[ -z "$(find "$E2E_TMP" -name injected)" ] || fail "a name ran as a command"

close_window "$window"
wait_exit "$LAUNCHER_PID" 20 || fail "the launcher did not end"
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE"
echo "ok"

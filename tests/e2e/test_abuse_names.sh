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
# Each argument, by its place, is what JClic's start has there for each name.
mapfile -d '' expected < <(jclic_arguments "$install" "$projects/${names[0]}")
[ "$(argument_counts)" = "${#expected[@]}" ] || fail "java got other than ${#expected[@]} arguments"
for place in "${!expected[@]}"; do
    for name in "${names[@]}"; do
        mapfile -d '' arguments < <(jclic_arguments "$install" "$projects/$name")
        printf '%s\0' "${arguments[place]}"
    done | LC_ALL=C sort -z >"$E2E_TMP/expected"
    cmp -s <(recorded_arguments $((place + 1))) "$E2E_TMP/expected" ||
        fail "argument $((place + 1)) differs: got $(recorded_arguments $((place + 1)) | od -c | head -20)"
done
[ -z "$(find "$E2E_TMP" -name injected)" ] || fail "a name ran as a command"

close_window "$window"
wait_exit "$LAUNCHER_PID" 20 || fail "the launcher did not end"
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE"
echo "ok"

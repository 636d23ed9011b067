#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# With the real Java runtime and JClic, a click on a demo project opens JClic's player on
# that project: its window's title names the project. Skipped where either is missing.
source "$(dirname "$0")/lib.sh"

jclic_jar=/usr/share/java/jclic.jar
require_command java default-jre
[ -e "$jclic_jar" ] || skip "$jclic_jar is missing (package jclic)"
# Only one player may run on a machine: a second one hands its project over and ends. A
# player another test run started on this machine ends within seconds.
player_port_free() {
    ! awk '$2 ~ /:16F0$/ && $4 == "0A" { found = 1 } END { exit !found }' /proc/net/tcp /proc/net/tcp6
}
wait_until 120 player_port_free || fail "another JClic player has listened on port 5872 for two minutes"

player=
trap '[ -z "$player" ] || kill "$player" 2>/dev/null || true; e2e_cleanup' EXIT

start_display
xdotool mousemove 0 0
install="$E2E_TMP/demo folder"
make_install_folder "$install"
"$QUINTAVO_SOURCE/tools/makedemo/makedemo" "$install"
# JClic's first-run questions, answered for a private Java user home (the option takes no
# blank).
"$QUINTAVO_SOURCE/tools/makedemo/jclic-prefs" "$E2E_TMP/javahome"
export JAVA_TOOL_OPTIONS="-Duser.home=$E2E_TMP/javahome"
project="Las vocales"
[ -e "$install/jclic/$project.jclic.zip" ] || fail "the demo has no $project"
row=$(find "$install/jclic" -maxdepth 1 -name '*.zip' -printf '%f\n' | LC_ALL=C sort -f | grep -nx "$project.jclic.zip" | cut -d: -f1)

start_launcher "$install"
window=$(main_window) || fail "no window"
click_at "$window" 100 $((67 + (row - 1) * 18 + 9))

wait_until 10 sh -c "ps --ppid $LAUNCHER_PID -o pid= | grep -q ." || fail "java did not start"
player=$(ps --ppid "$LAUNCHER_PID" -o pid= | tr -d ' ')
[ "$(tr '\0' '\n' <"/proc/$player/cmdline" | tail -n 3)" = "-jar
$install/jar/jclic.jar
$install/jclic/$project.jclic.zip" ] || fail "java runs with: $(tr '\0' ' ' <"/proc/$player/cmdline")"
[ "$(readlink "/proc/$player/cwd")" = "$install/jclic" ] || fail "java runs in $(readlink "/proc/$player/cwd")"

# player_title: the title of the player's window once it names the project.
player_title() {
    local id
    for id in $(xdotool search --onlyvisible --class '^JClicPlayer$' 2>/dev/null); do
        xdotool getwindowname "$id" | grep -F "[$project] - JClic" && return 0
    done
    return 1
}
wait_until 60 player_title >/dev/null || fail "no player window named \"[$project] - JClic\"; titles: $(
    for id in $(xdotool search --class '^JClicPlayer$' 2>/dev/null); do xdotool getwindowname "$id"; done)"
echo "player: $(player_title)"

kill "$player"
wait_until 20 sh -c "! kill -0 $player" || fail "the player did not end"
player=
echo "ok"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# With the real Java runtime and JClic, a click on a demo project opens JClic's player on
# that project: its window's title names the project. Skipped where either is missing.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/jclicplayer.sh"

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
click_at "$window" $(row_point "$row")

wait_player
[ "$(tr '\0' '\n' <"/proc/$player/cmdline" | tail -n 3)" = "-jar
$install/jar/jclic.jar
$install/jclic/$project.jclic.zip" ] || fail "java runs with: $(tr '\0' ' ' <"/proc/$player/cmdline")"
[ "$(readlink "/proc/$player/cwd")" = "$install/jclic" ] || fail "java runs in $(readlink "/proc/$player/cwd")"

expect_player_on "$project"
echo "ok"

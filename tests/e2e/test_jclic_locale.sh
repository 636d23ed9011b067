#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under LANG=C, as in kiosk sessions and autostart entries, the real JClic still opens a
# project whose name has an accent: the launcher hands it a UTF-8 character set and leaves
# the rest of its locale alone. Skipped where java or JClic is missing.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/jclicplayer.sh"

# The session's locale: plain C, no UTF-8 anywhere.
unset LC_ALL LC_CTYPE LANGUAGE
export LANG=C

start_display
xdotool mousemove 0 0
install="$E2E_TMP/install"
make_install_folder "$install"
"$QUINTAVO_SOURCE/tools/makedemo/makedemo" "$install"
project="Música y ritmo"
find "$install/jclic" -name '*.jclic.zip' ! -name "$project.jclic.zip" -delete
[ -e "$install/jclic/$project.jclic.zip" ] || fail "the demo has no $project"
# A fresh Java user home: the launcher answers JClic's first-run questions in it.
mkdir "$E2E_TMP/javahome"

start_launcher "$install"
window=$(main_window) || fail "no window"
click_at "$window" $(row_point 1)

wait_player
environment=$(tr '\0' '\n' <"/proc/$player/environ")
grep -qx 'LC_CTYPE=C.UTF-8' <<<"$environment" || fail "java's character set: $(grep '^LC_\|^LANG' <<<"$environment")"
grep -qx 'LANG=C' <<<"$environment" || fail "java's LANG changed: $(grep '^LANG' <<<"$environment")"
! grep -q '^LC_ALL=' <<<"$environment" || fail "java got an LC_ALL"

expect_player_on "$project"
echo "ok"

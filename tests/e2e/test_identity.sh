#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The task bar's entry carries the title, the X11 class and the icon; the title bar shows the
# caption alone. Started from another folder, the launcher still finds its own projects.
source "$(dirname "$0")/lib.sh"

start_display
install="$E2E_TMP/inst"
make_install_folder "$install"
touch "$install/jclic/uno.zip"
mkdir -p "$E2E_TMP/elsewhere/jclic"
touch "$E2E_TMP/elsewhere/jclic/otro.zip" "$E2E_TMP/elsewhere/jclic/dos.zip"
use_stand_in_java
start_launcher "$install" "$E2E_TMP/elsewhere"
window=$(main_window) || fail "no window"

title=$(xdotool getwindowname "$window")
[[ "$title" =~ ^Quintavo\ 1\.0\ \ \ [^\ ].*$ ]] || fail "caption: $title"
xprop -id "$window" WM_CLASS | grep -q '"Quintavo 1.0"$' || fail "class: $(xprop -id "$window" WM_CLASS)"
# Read whole first: grep -q leaves at its match, and the rest of the dump then fails xprop.
icons=$(xprop -id "$window" _NET_WM_ICON)
[[ $icons == *"Icon (48 x 48)"* ]] || fail "no icon"

# The only project of the install folder is the one started.
click_at "$window" $(row_point 1)
wait_until 10 grep -q "^<$install/jclic/uno.zip>$" "$E2E_STARTS" || fail "uno.zip not started: $(cat "$E2E_STARTS")"
grep -q "^cwd $install/jclic$" "$E2E_STARTS" || fail "working folder: $(cat "$E2E_STARTS")"
echo ok

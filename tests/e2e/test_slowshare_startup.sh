#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# With the projects on a slow share (each listing of 100 projects takes 2 s), under a
# window manager that maximises the window: the window shows with its rows within one
# listing of the share plus a second.
source "$(dirname "$0")/lib.sh"

require_command openbox openbox
require_command wmctrl wmctrl

install="$E2E_TMP/install"
make_share_install_folder "$install" 100 --listing 2
start=$(now_ms)
ls -f "$install/jclic" >/dev/null
listing=$(($(now_ms) - start))

start_display
run_window_manager
# Timed from outside: the first frame whose list shows rows, read back from the screen.
"$E2E_FIRSTFRAME" --runs 1 --x11 --rows --timeout 30 -- "$install/quintavo" >"$E2E_TMP/frame" 2>&1 ||
    fail "no window with rows within 30 s: $(cat "$E2E_TMP/frame")"
shown=$(sed -n 's/^run 1 .*pixel_ms=\([0-9]*\).*/\1/p' "$E2E_TMP/frame")
echo "window shown with its rows after $shown ms; one listing of the share takes $listing ms"
[ "$shown" -le $((listing + 1000)) ] ||
    fail "the window showed its rows after $shown ms, more than one listing ($listing ms) and a second"
echo "ok"

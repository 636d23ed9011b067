#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# With the projects on a slow share (each listing of 100 projects takes 2 s), under a
# window manager that maximises the window: the window shows with its rows within one
# listing of the share plus a second. The same start over a plain folder gives the
# machine's own figure: where that alone passes half a second (a machine busy with other
# work), the share may take one listing, that figure and half a second.
source "$(dirname "$0")/lib.sh"

require_command openbox openbox
require_command wmctrl wmctrl

shared="$E2E_TMP/shared"
make_share_install_folder "$shared" 100 --listing 2
start=$(now_ms)
ls -f "$shared/jclic" >/dev/null
listing=$(($(now_ms) - start))
plain="$E2E_TMP/plain"
make_install_folder "$plain"
make_entries "$plain/jclic" file 100 'Proyecto %03d.jclic.zip'

start_display
run_window_manager
# rows_shown_after INSTALL: starts INSTALL/quintavo and sets SHOWN to the milliseconds
# until its first frame whose list shows rows, read back from the screen.
rows_shown_after() {
    "$E2E_FIRSTFRAME" --runs 1 --x11 --rows --timeout 30 -- "$1/quintavo" >"$E2E_TMP/frame" 2>&1 ||
        fail "$1: no window with rows within 30 s: $(cat "$E2E_TMP/frame")"
    SHOWN=$(sed -n 's/^run 1 .*pixel_ms=\([0-9]*\).*/\1/p' "$E2E_TMP/frame")
}
rows_shown_after "$plain"
baseline=$SHOWN
rows_shown_after "$shared"
limit=$((listing + (baseline > 500 ? baseline + 500 : 1000)))
echo "window shown with its rows after $SHOWN ms (plain folder: $baseline ms); one listing of the share takes $listing ms"
[ "$SHOWN" -le "$limit" ] ||
    fail "the window showed its rows after $SHOWN ms, more than one listing ($listing ms) and a second (limit $limit ms)"
echo "ok"

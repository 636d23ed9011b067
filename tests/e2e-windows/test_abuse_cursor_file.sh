#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A cursor file that is no cursor: missing, a few bytes of garbage, a folder, a sparse file
# of 2 GiB. The window opens without a box (the list then shows the system's arrow), and
# closing it ends the launcher with exit code 0.
source "$(dirname "$0")/lib.sh"

start_windows_desktop

for kind in missing garbage folder sparse; do
    install="$E2E_TMP/$kind"
    make_install_folder "$install"
    : >"$install/jclic/p.zip"
    cursor="$install/Hwarrow.cur"
    rm "$cursor"
    case $kind in
        missing) ;;
        garbage) printf '\0\0\2\0\1\0 garbage' >"$cursor" ;;
        folder) mkdir "$cursor" ;;
        sparse) truncate -s 2G "$cursor" ;;
    esac
    start_launcher "$install"
    # A read of the whole file would take long: the limit tells a hang from a slow start.
    window=$(find_window "$QUINTAVO_WINDOW_TITLE" 30) || fail "$kind: no window"
    wait_until 20 painted_and_still "$window" "$E2E_TMP" || fail "$kind: the window is not painted"
    rm -f "$E2E_TMP/last.ppm" "$E2E_TMP/previous.ppm"
    expect_no_other_window "$window"
    close_through_window_manager "$window"
    wait_exit "$LAUNCHER_PID" 30 || fail "$kind: the launcher did not end"
    [ "$EXIT_CODE" = 0 ] || fail "$kind: exit code $EXIT_CODE"
done
echo "ok"
